/*
 * Holds the start screen's fifty tile rows and turns a launching row into the command line that a
 * click runs. tile_table builds its array on the first call and returns a fixed-size span over it.
 * The form description, the spoken descriptions and the Click handlers all index that span by row,
 * so row i describes Image(i+1), and a handler made for a row reads that same row at click time.
 * build_launch_request turns a row's literal into a LaunchRequest, both when a tile is clicked and
 * when its spoken description is made.
 */
#include <string>

#include "assets/embedded_assets.h"
#include "forms/start/tile_slot.h"

namespace tessivar::forms::start {
namespace {

using ui::WindowStyle;

// Shorthands that keep the table's parent column narrow. Two rows, Image1 and Image33, sit on the
// window itself; every other row sits on the scrolling canvas.
constexpr TileParent kWindow = TileParent::Window;
constexpr TileParent kCanvas = TileParent::Canvas;

// Pairs an embedded picture's bytes with its file name for the picture column. Every canvas tile
// but three is 1080 by 1080 twips; the wide ones, Image10, Image38 and Image46, are 2415 by 1065
// and use .bmp pictures, where the rest use .jpg.
ui::PictureRef picture(std::span<const std::uint8_t> bytes, std::string_view name) {
  return {bytes, name};
}
// A row that runs its literal as the whole command line. joins_control_panel keeps its default of
// false, so build_launch_request copies the literal unchanged, trailing spaces included. Image39
// and Image49 pass Minimised; the other rows keep Normal.
LaunchAction launch(std::string_view command_line, WindowStyle style = WindowStyle::Normal) {
  return {.literal = command_line, .window_style = style};
}
// A row whose literal is only the applet part. Each such literal begins with a space, and that
// space separates it from kControlPanelProgram once build_launch_request joins the two. Twelve
// rows use it.
LaunchAction launch_applet(std::string_view applet, WindowStyle style = WindowStyle::Normal) {
  // The style is carried as given. No applet row in the table passes one, so all twelve open
  // Normal.
  return {.literal = applet, .joins_control_panel = true, .window_style = style};
}

}  // namespace

// A function-local static, so the array is built on the first call, after the embedded pictures it
// refers to are initialised, and every later call returns a span over the same storage. The span
// has the fixed extent kTileCount, so the array must have exactly that many rows: adding or
// dropping a row without changing kTileCount stops the return from compiling. Row order matters,
// because descriptions, Click handlers and bindings are indexed by row, and build_controls adds
// canvas tiles from the last row to the first. Moving a row therefore changes the canvas's control
// order.
std::span<const TileSlot, kTileCount> tile_table() {
  // Built on first use, when every embedded picture has its constant value. Command lines are
  // raw strings: every backslash and every trailing space is part of the line.
  // clang-format off
  static const TileSlot table[] = {
    // name     parent   Left   Top  Width Height picture                                                                    caption                 action
    {"Image1",  kWindow, 12600,  480, 1470, 1380, picture(assets::start_window_logo, "start-window-logo.jpg"),               "",                     NoAction{}},
    {"Image2",  kCanvas,     0, 3000, 1080, 1080, picture(assets::tile_cmd, "tile-cmd.jpg"),                                 "Cmd",                  launch(R"(C:\WINDOWS\system32\cmd.exe )")},
    {"Image3",  kCanvas, 11760, 1800, 1080, 1080, picture(assets::tile_bluth, "tile-bluth.jpg"),                             "Bluth",                launch(R"(C:\WINDOWS\system32\fsquirt.exe )")},
    {"Image4",  kCanvas,  1320, 4200, 1080, 1080, picture(assets::tile_magni, "tile-magni.jpg"),                             "Magni",                launch(R"(C:\WINDOWS\system32\magnify.exe)")},
    {"Image5",  kCanvas,  7200, 1800, 1080, 1080, picture(assets::tile_dskcln, "tile-dskcln.jpg"),                           "Dskcln",               launch(R"(C:\WINDOWS\system32\cleanmgr.exe )")},
    {"Image6",  kCanvas,     0, 4200, 1080, 1080, picture(assets::tile_regedit, "tile-regedit.jpg"),                         "Regedit",              launch(R"(C:\WINDOWS\System32\regedt32.exe )")},
    {"Image7",  kCanvas,  7200, 3000, 1080, 1080, picture(assets::tile_tskmgr, "tile-tskmgr.jpg"),                           "Tskmgr",               launch(R"(C:\WINDOWS\system32\taskmgr.exe )")},
    {"Image8",  kCanvas,  4560,  600, 1080, 1080, picture(assets::tile_wmplay, "tile-wmplay.jpg"),                           "Wmplay",               launch(R"(C:\WINDOWS\system32\dvdplay.exe)")},
    {"Image9",  kCanvas,  2640, 1800, 1080, 1080, picture(assets::tile_remote, "tile-remote.jpg"),                           "Remote",               launch(R"(C:\WINDOWS\system32\mstsc.exe)")},
    {"Image10", kCanvas,     0, 5400, 2415, 1065, picture(assets::wide_clock, "wide-clock.bmp"),                             "",                     NoAction{}},
    {"Image11", kCanvas,  2640, 4200, 1080, 1080, picture(assets::tile_my_version, "tile-my-version.jpg"),                   "My version",           launch(R"(C:\WINDOWS\system32\winver.exe )")},
    {"Image12", kCanvas,  2640, 3000, 1080, 1080, picture(assets::tile_wordpad, "tile-wordpad.jpg"),                         "Wordpad",              launch(R"(C:\WINDOWS\system32\write.exe)")},
    {"Image13", kCanvas,  5880, 1800, 1080, 1080, picture(assets::tile_info, "tile-info.jpg"),                               "Info",                 launch(R"(C:\WINDOWS\system32\winmsd.exe )")},
    {"Image14", kCanvas,  2640, 5400, 1080, 1080, picture(assets::tile_rec, "tile-rec.jpg"),                                 "Rec",                  launch(R"(C:\WINDOWS\system32\sndrec32.exe )")},
    {"Image15", kCanvas,  5880, 4200, 1080, 1080, picture(assets::tile_paint, "tile-paint.jpg"),                             "Paint",                launch(R"(C:\WINDOWS\system32\mspaint.exe)")},
    {"Image16", kCanvas,  1320, 3000, 1080, 1080, picture(assets::tile_control, "tile-control.jpg"),                         "Control",              launch(R"(C:\WINDOWS\system32\Control.exe )")},
    {"Image17", kCanvas,  1320, 1800, 1080, 1080, picture(assets::tile_calc, "tile-calc.jpg"),                               "Calc",                 launch(R"(C:\WINDOWS\system32\calc.exe )")},
    {"Image18", kCanvas,  9120,  600, 1080, 1080, picture(assets::tile_event, "tile-event.jpg"),                             "Event",                launch(R"(C:\WINDOWS\system32\eventvwr.exe )")},
    {"Image19", kCanvas,  4560, 1800, 1080, 1080, picture(assets::tile_acess_wiz, "tile-acess-wiz.jpg"),                     "Acess wiz",            launch_applet(R"( access.cpl)")},
    {"Image20", kCanvas, 10440, 1800, 1080, 1080, picture(assets::tile_out_look, "tile-out-look.jpg"),                       "Out look",             launch(R"(C:\Program Files\Outlook Express\msimn.exe)")},
    {"Image21", kCanvas, 10440, 3000, 1080, 1080, picture(assets::tile_keyboard, "tile-keyboard.jpg"),                       "Keyboard",             launch(R"(C:\WINDOWS\system32\osk.exe )")},
    {"Image22", kCanvas,  5880,  600, 1080, 1080, picture(assets::tile_backup, "tile-backup.jpg"),                           "Backup",               launch(R"(C:\WINDOWS\system32\ntbackup.exe)")},
    {"Image23", kCanvas,  9120, 4200, 1080, 1080, picture(assets::tile_perform, "tile-perform.jpg"),                         "Perform",              launch(R"(C:\WINDOWS\system32\perfmon.exe  )")},
    {"Image24", kCanvas,     0, 1800, 1080, 1080, picture(assets::tile_documents, "tile-documents.jpg"),                     "Documents",            launch(R"(C:\WINDOWS\explorer.exe)")},
    {"Image25", kCanvas,  5880, 5400, 1080, 1080, picture(assets::tile_vol_control, "tile-vol-control.jpg"),                 "Vol control",          launch_applet(R"( mmsys.cpl)")},
    {"Image26", kCanvas, 11760, 4200, 1080, 1080, picture(assets::tile_mouse, "tile-mouse.jpg"),                             "Mouse",                launch(R"(rundll32.exe shell32.dll,Control_RunDLL main.cpl @0)")},
    {"Image27", kCanvas,  4560, 4200, 1080, 1080, picture(assets::tile_mve_maker, "tile-mve-maker.jpg"),                     "mve maker",            launch(R"(C:\Program Files\Movie Maker\moviemk.exe)")},
    {"Image28", kCanvas,  7200, 4200, 1080, 1080, picture(assets::tile_msg, "tile-msg.jpg"),                                 "Msg",                  launch(R"(C:\Program Files\Messenger\msmsgs.exe )")},
    {"Image29", kCanvas, 13080, 3000, 1080, 1080, picture(assets::tile_adress, "tile-adress.jpg"),                           "Adress",               launch(R"(C:\Program Files\Outlook Express\wab.exe )")},
    {"Image30", kCanvas,  7200, 5400, 1080, 1080, picture(assets::tile_ie, "tile-ie.jpg"),                                   "IE",                   launch(R"(C:\Program Files\Internet Explorer\IEXPLORE.EXE)")},
    {"Image31", kCanvas,  9120, 1800, 1080, 1080, picture(assets::tile_int_tutor, "tile-int-tutor.jpg"),                     "Int tutor",            launch(R"(C:\Program Files\Internet Explorer\Connection Wizard\icwtutor.exe)")},
    {"Image32", kCanvas, 13080,  600, 1080, 1080, picture(assets::tile_network, "tile-network.jpg"),                         "Network",              launch(R"(C:\Program Files\Internet Explorer\Connection Wizard\icwconn1.exe )")},
    {"Image33", kWindow,  7560, 8760,  720,  720, picture(assets::start_about_symbol, "start-about-symbol.jpg"),             "About Tessivar",       ShowAbout{}},
    {"Image34", kCanvas,  7200,  600, 1080, 1080, picture(assets::tile_games, "tile-games.jpg"),                             "Games",                launch(R"(C:\WINDOWS\system32\spider.exe)")},
    {"Image35", kCanvas, 10440, 4200, 1080, 1080, picture(assets::tile_share, "tile-share.jpg"),                             "Share",                launch(R"(C:\WINDOWS\system32\shrpubw.exe )")},
    {"Image36", kCanvas,  9120, 5400, 1080, 1080, picture(assets::tile_dsk_part, "tile-dsk-part.jpg"),                       "Dsk part",             launch(R"(C:\WINDOWS\system32\diskpart.exe)")},
    {"Image37", kCanvas, 10440,  600, 1080, 1080, picture(assets::tile_add_remve, "tile-add-remve.jpg"),                     "Add/Remve",            launch(R"(rundll32.exe shell32.dll,Control_RunDLL appwiz.cpl)")},
    {"Image38", kCanvas,  4560, 3000, 2415, 1065, picture(assets::wide_regeional_language, "wide-regeional-language.bmp"),   "Regeional & language", launch(R"(rundll32.exe shell32.dll,Control_RunDLL intl.cpl)")},
    {"Image39", kCanvas, 10440, 5400, 1080, 1080, picture(assets::tile_time_setting, "tile-time-setting.jpg"),               "Time setting",         launch(R"(rundll32.exe shell32.dll,Control_RunDLL timedate.cpl,,0)", WindowStyle::Minimised)},
    {"Image40", kCanvas, 13080, 4200, 1080, 1080, picture(assets::tile_net_con, "tile-net-con.jpg"),                         "Net con",              launch_applet(R"( ncpa.cpl)")},
    {"Image41", kCanvas, 11760,  600, 1080, 1080, picture(assets::tile_firewall, "tile-firewall.jpg"),                       "Firewall",             launch_applet(R"( firewall.cpl)")},
    {"Image42", kCanvas,     0,  600, 1080, 1080, picture(assets::tile_user, "tile-user.jpg"),                               "User",                 launch_applet(R"( nusrmgr.cpl)")},
    {"Image43", kCanvas, 14400,  600, 1080, 1080, picture(assets::tile_update, "tile-update.jpg"),                           "Update",               launch_applet(R"( wuaucpl.cpl)")},
    {"Image44", kCanvas,  4560, 5400, 1080, 1080, picture(assets::tile_security, "tile-security.jpg"),                       "Security",             launch_applet(R"( wscui.cpl)")},
    {"Image45", kCanvas, 11760, 5400, 1080, 1080, picture(assets::tile_power, "tile-power.jpg"),                             "Power",                launch_applet(R"( powercfg.cpl)")},
    {"Image46", kCanvas,  1320,  600, 2415, 1065, picture(assets::wide_dispalay_properties, "wide-dispalay-properties.bmp"), "Dispalay properties",  launch_applet(R"( desk.cpl)")},
    {"Image47", kCanvas, 13080, 1800, 1080, 1080, picture(assets::tile_hardware, "tile-hardware.jpg"),                       "Hardware",             launch_applet(R"( hdwwiz.cpl)")},
    {"Image48", kCanvas, 11760, 3000, 1080, 1080, picture(assets::tile_net_pro, "tile-net-pro.jpg"),                         "Net Pro",              launch_applet(R"( inetcpl.cpl)")},
    {"Image49", kCanvas, 13080, 5400, 1080, 1080, picture(assets::tile_sys_proprty, "tile-sys-proprty.jpg"),                 "Sys proprty",          launch(R"(rundll32.exe shell32.dll,Control_RunDLL sysdm.cpl @1)", WindowStyle::Minimised)},
    {"Image50", kCanvas,  9120, 3000, 1080, 1080, picture(assets::tile_font, "tile-font.jpg"),                               "Font",                 launch_applet(R"( fonts)")},
  };
  // clang-format on
  return table;
}

// Copies the literal rather than referring to it, so the returned request owns its text. For a
// joining row the program path comes first and the literal is appended unchanged: Image19's "
// access.cpl" yields kControlPanelProgram, a space, then access.cpl, with no separator added here.
// For any other row the result equals the literal, including Image23's two trailing spaces.
ui::LaunchRequest build_launch_request(const LaunchAction& action) {
  // Starts empty, so the line of a row that does not join is exactly its literal.
  std::string command_line;
  if (action.joins_control_panel) command_line = kControlPanelProgram;
  command_line += action.literal;
  // The string is moved into the request, and the window style passes through unchanged, for
  // example Minimised for Image39.
  return {std::move(command_line), action.window_style};
}

}  // namespace tessivar::forms::start
