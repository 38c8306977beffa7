// The start screen's handlers, bound by name in start_form.cpp.
#pragma once

#include <cstdint>

#include "ui/form.h"

namespace tessivar::forms::start {

// Loading, activation, scrolling and paging.
void Form_Load(ui::Form& form);
void Form_Activate(ui::Form& form);
void HScroll1_Change(ui::Form& form);
void VScroll1_Change(ui::Form& form);
void picPicture_KeyDown(ui::Form& form, std::int16_t& key_code, std::int16_t& shift);
// The window's public method: pages the canvas for Page Up and Page Down.
void CheckKeyCode(ui::Form& form, const std::int16_t& key_code);

// The clock.
void Timer1_Timer(ui::Form& form);

// The tiles' Click handlers are made from their rows (tile_handlers.h).

}  // namespace tessivar::forms::start
