// Memory the program holds but no longer uses, handed back to the system at the moments it is
// known to be free. Each measure here was weighed by what a user gains from it: the private
// memory the program holds (RssAnon + RssShmem, which the system cannot drop and read back from
// a file) at its peak and once idle, and the time to the splash, from tools/measure_x11.sh and
// the same figures read alternately with and without each measure, at least twice each, on
// Xvfb at 96 dpi.
//
// Kept: the allocator's free pages handed back (malloc_trim) before a window's pixel memory is
// made, before a window's first paint and once idle after a window closed. Idle private memory is
// 7,940 to 7,944 KiB with it and 8,568 to 8,576 without; its peak from the splash on is 7,892 to
// 7,896 KiB, and 8,516 to 8,520 with the idle hand-back alone (the splash's pictures and surface
// go back before the start screen's are made). The time to the splash stays within the runs'
// spread (16.1 and 18.5 ms with it, 14.7 and 15.5 without).
//
// Removed, since the user gains nothing from them:
// - dropping the pages of the program file's read-only data (the embedded pictures) once they
//   were decoded: private memory the same (7,948 to 7,964 KiB without it); what it let go were
//   file pages (RssFile about 900 KiB lower), which the system drops by itself when it needs them;
// - making the heap's first megabyte in one call at the start (MADV_POPULATE_WRITE): the time to
//   the splash 18.8 ms with it and 20.1 without (medians of ten runs, each set spread over 15 to
//   35 ms), private memory the same (7,928 to 7,932 KiB without it);
// - allocator thresholds that kept every freed block, large ones too, for reuse (M_MMAP_THRESHOLD
//   32 MiB, M_TRIM_THRESHOLD 256 MiB): private memory the same (7,944 to 7,952 KiB without them),
//   the time to the splash no shorter (17.0 ms without against 18.8 with, medians of ten), and
//   the hand-over to the start screen 3 ms shorter (16.9 against 20.0 ms, medians of eight),
//   which no one sees; they also turned off the allocator's own trimming.
#pragma once

namespace tessivar::platform {

class EventWait;

// Hands the allocator's free pages back to the system.
void return_unused_memory();

// Hands them back once the program is next idle. Asked when a window closes: its pictures are
// freed by then, in blocks the allocator would keep for itself. Asking again before then adds
// nothing.
class MemoryReturnWhenIdle {
 public:
  explicit MemoryReturnWhenIdle(EventWait& wait) : wait_(wait) {}
  void ask();

 private:
  EventWait& wait_;
  bool waiting_ = false;
};

}  // namespace tessivar::platform
