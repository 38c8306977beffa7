/*
 * Owns the per-process font state behind every FreeTypeFont. The FreeType library lives as long as
 * the context. The fontconfig configuration can be dropped with release_configuration, and
 * config() loads it again on the next lookup. Face choices are cached with failed ones kept,
 * opened files are cached as weak pointers, and fallback lists are cached as owned lists, each
 * keyed so that repeated requests reuse earlier work.
 */
#include "platform/linux/fonts/font_context.h"

#include <string>

#include "platform/linux/fonts/face_matcher.h"
#include "ui/errors.h"

namespace tessivar::fonts {

namespace {

LibraryPtr start_freetype() {
  FT_Library library = nullptr;
  if (const FT_Error error = FT_Init_FreeType(&library); error != 0) {
    throw ui::PlatformError("The font renderer (FreeType) could not start (error " +
                            std::to_string(error) + ").");
  }
  // The deleter ends the library when the last LibraryPtr goes, including the copies kept by each
  // FaceHandle.
  return LibraryPtr(library, [](FT_Library lib) { FT_Done_FreeType(lib); });
}

ConfigPtr load_fontconfig() {
  ConfigPtr config(FcInitLoadConfigAndFonts());
  if (!config) {
    throw ui::PlatformError(
        "The font configuration (fontconfig) could not be loaded, so no font can be found.");
  }
  return config;
}

}  // namespace

// If fontconfig throws here, the library already made is released as library_ is destroyed.
FontContext::FontContext() : library_(start_freetype()), config_(load_fontconfig()) {}

const std::optional<FaceChoice>& FontContext::choice_for(const ui::FontSpec& spec) {
  // Size, underline and strikeout play no part in the choice; the face name is kept as given,
  // since an installed face is recognised by its exact (case-blind) name anyway.
  const auto key = std::tuple{std::string(spec.face), static_cast<int>(spec.weight), spec.italic};
  if (auto found = choices_.find(key); found != choices_.end()) return found->second;
  // An empty answer is cached too, so a spec that matched nothing is not matched again. std::map
  // keeps the returned reference valid while the context lives.
  return choices_.emplace(key, choose_face(config(), spec)).first->second;
}

FcConfig* FontContext::config() {
  // Reloaded after release_configuration; this may throw PlatformError.
  if (!config_) config_ = load_fontconfig();
  return config_.get();
}

std::shared_ptr<FaceHandle> FontContext::open_face(const FaceLocation& location) {
  // The map holds only weak pointers, so a file closes when its last font lets go and is opened
  // again on the next request. A failed open leaves the slot empty, so the next call tries the
  // file again.
  std::weak_ptr<FaceHandle>& slot = faces_[{location.file, location.index}];
  if (auto shared = slot.lock()) return shared;
  auto opened = FaceHandle::open(library_, location);
  slot = opened;
  return opened;
}

const FallbackFaces& FontContext::fallbacks_for(const FaceRequest& request) {
  // The list is built on first request and kept for the context's life, so a returned reference
  // stays valid.
  std::unique_ptr<FallbackFaces>& slot = fallbacks_[request];
  if (!slot) slot = std::make_unique<FallbackFaces>(config(), request);
  return *slot;
}

}  // namespace tessivar::fonts
