// tessivar-drive: runs the real application on the headless backend and reads commands, one a
// line, from the file named as its argument or from standard input, writing what happens to
// standard output, one line each. See the README for the commands.
#include <charconv>
#include <clocale>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/application_description.h"
#include "platform/headless/headless_platform.h"
#include "platform/png/png_file.h"
#include "tools/drive/key_names.h"
#include "ui/accessibility/accessible_tree_text.h"
#include "ui/application.h"
#include "ui/property_text.h"

namespace tessivar::drive {
namespace {

// Thrown for any malformed script line. run_script catches it, prints it as "bad command at line
// N", and stops with exit status 2.
class BadCommand : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Installed as the application's observer by Driver's constructor. Prints one line as each form
// loads, activates or unloads, and one when the application ends.
class Printer : public ui::ApplicationObserver {
 public:
  void form_loaded(const ui::Form& f) override { std::cout << "load " << f.name() << "\n"; }
  void form_activated(const ui::Form& f) override { std::cout << "activate " << f.name() << "\n"; }
  void form_unloaded(const ui::Form& f) override { std::cout << "unload " << f.name() << "\n"; }
  void application_ended() override { std::cout << "end\n"; }
};

// The whole word must be a decimal int. The end check rejects "12x", and the error check rejects
// an empty word, a leading "+" and values beyond int's range. For example, "-3" gives -3, while
// "3.5" stops at "." and throws.
int whole_number(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size()) {
    throw BadCommand("not a whole number: " + word);
  }
  return value;
}

// Members are built in declaration order. platform_ is declared before app_, so it exists before
// app_'s constructor is handed it.
class Driver {
 public:
  // Launch requests and errors are printed rather than carried out, so a script sees what the
  // application asked for.
  Driver() : app_(platform_, app::tessivar_application()) {
    app_.set_observer(&printer_);
    platform_.on_launch([](const ui::LaunchRequest& r) {
      std::cout << "launch \"" << r.command_line << "\" " << static_cast<int>(r.window_style)
                << "\n";
    });
    platform_.on_error([](const ui::Error& e) {
      std::cout << "error " << ui::error_kind_token(e.kind()) << ": " << e.what() << "\n";
    });
  }

  // The application starts at the first command that is not `scale`, or at the end of a script
  // that has none.
  void start_if_not_started() {
    if (started_) return;
    started_ = true;
    app_.start();
    settle();
  }

  // w is never empty, because run_script skips blank lines. Every command but scale starts the
  // application first. Those that deliver input end with settle, so the application handles its
  // consequences before the next line is read.
  void execute(const std::vector<std::string>& w) {
    const std::string& verb = w[0];
    if (verb == "scale") {
      expect(w, 2);
      // The screen density can only be chosen while nothing has started the application.
      if (started_) throw BadCommand("scale comes before every other command");
      platform_.set_screen_dpi(dpi_of(w[1]));
      return;
    }
    start_if_not_started();
    if (verb == "wait") {
      expect(w, 2);
      const int ms = whole_number(w[1]);
      if (ms < 0) throw BadCommand("a negative wait");
      // Lets the clock run ms past the current time. If now is 1000, "wait 250" allows work due up
      // to 1250, such as timers.
      platform_.allow_time_until(platform_.now() + ms);
      run();
    } else if (verb == "click" || verb == "press" || verb == "release" || verb == "move") {
      expect(w, 4);
      const ui::WindowHandle window = window_of(w[1]);
      const ui::Point at{whole_number(w[2]), whole_number(w[3])};
      // click both presses and releases, press only presses, release only releases, and move only
      // moves the pointer, all at the same point.
      if (verb != "release" && verb != "move") platform_.press(window, at);
      if (verb == "move") platform_.move_pointer(window, at);
      if (verb != "press" && verb != "move") platform_.release(window, at);
      settle();
    } else if (verb == "key") {
      if (w.size() < 2) throw BadCommand("key needs a key name");
      const auto key = key_named(w[1]);
      if (!key) throw BadCommand("unknown key " + w[1]);
      // Modifiers combine, so "key a shift ctrl" sends kShiftMask|kCtrlMask with both the key-down
      // and the key-up.
      std::int16_t shift = 0;
      for (std::size_t i = 2; i < w.size(); ++i) {
        if (w[i] == "shift") shift |= ui::kShiftMask;
        else if (w[i] == "ctrl") shift |= ui::kCtrlMask;
        else if (w[i] == "alt") shift |= ui::kAltMask;
        else throw BadCommand("unknown modifier " + w[i]);
      }
      platform_.key_down(key->key_code, shift);
      // A character event goes between key-down and key-up only when character_for gives a nonzero
      // character for this key and these modifiers.
      if (const char32_t c = character_for(*key, shift)) platform_.character(c);
      platform_.key_up(key->key_code, shift);
      settle();
    } else if (verb == "close") {
      expect(w, 2);
      platform_.request_close(window_of(w[1]));
      settle();
    } else if (verb == "activate") {
      expect(w, 2);
      platform_.activate_by_user(window_of(w[1]));
      settle();
    } else if (verb == "switch-away") {
      expect(w, 1);
      platform_.switch_away();
      settle();
    } else if (verb == "switch-back") {
      expect(w, 1);
      platform_.switch_back();
      settle();
    } else if (verb == "monitor") {
      expect(w, 3);
      platform_.change_density(window_of(w[1]), dpi_of(w[2]));
      settle();
    } else if (verb == "time") {
      expect(w, 2);
      // Sets the clock only. Nothing runs until a later command settles.
      platform_.set_local_time(parse_time(w[1]));
    } else if (verb == "launches") {
      expect(w, 2);
      if (w[1] != "fail" && w[1] != "succeed") throw BadCommand("launches fail or launches succeed");
      platform_.set_launches_fail(w[1] == "fail");
    } else if (verb == "get") {
      expect(w, 4);
      get(w[1], w[2], w[3]);
    } else if (verb == "tree") {
      expect(w, 2);
      const auto tree = platform_.accessible_tree(window_of(w[1]));
      if (!tree) throw BadCommand(w[1] + " has no accessibility tree");
      std::cout << w[1] << " tree\n" << ui::tree_text(*tree);
    } else if (verb == "press-element") {
      expect(w, 3);
      const ui::WindowHandle window = window_of(w[1]);
      const auto tree = platform_.accessible_tree(window);
      const int element = whole_number(w[2]);
      // A negative number is rejected before the cast, so it cannot turn into some valid element
      // id.
      if (!tree || element < 0 || tree->find(static_cast<ui::ElementId>(element)) == nullptr) {
        throw BadCommand(w[1] + " has no element " + w[2]);
      }
      platform_.press_element(window, static_cast<ui::ElementId>(element));
      settle();
    } else if (verb == "shot") {
      expect(w, 3);
      const ui::Bitmap& surface = platform_.surface(window_of(w[1]));
      // Writes the window's current surface as drawn so far. No settle runs first.
      platform::write_png_file(w[2], surface.view());
      std::cout << "shot " << w[1] << " " << w[2] << "\n";
    } else {
      throw BadCommand("unknown command " + verb);
    }
  }

 private:
  // n counts the verb too, so "wait" checks for 2 words and its message says it takes 1 argument.
  static void expect(const std::vector<std::string>& w, std::size_t n) {
    if (w.size() != n) throw BadCommand(w[0] + " takes " + std::to_string(n - 1) + " argument(s)");
  }

  // Accepts a density only from kLowestDpi to kHighestDpi inclusive. Anything else, or a word that
  // is not a whole number, is a bad command.
  static int dpi_of(const std::string& word) {
    const int dpi = whole_number(word);
    if (dpi < ui::kLowestDpi || dpi > ui::kHighestDpi) {
      throw BadCommand("a density from " + std::to_string(ui::kLowestDpi) + " to " +
                       std::to_string(ui::kHighestDpi) + " dpi, not " + word);
    }
    return dpi;
  }

  // The whole text must match the format exactly. Trailing characters make peek return something
  // other than EOF.
  static std::tm parse_time(const std::string& text) {
    std::tm t{};
    std::istringstream in(text);
    in >> std::get_time(&t, "%Y-%m-%dT%H:%M:%S");
    if (in.fail() || in.peek() != EOF) throw BadCommand("time wants YYYY-MM-DDTHH:MM:SS");
    // The parse takes each field within its own range only (30 February passes); a real date
    // and time comes back from the calendar unchanged.
    std::tm normalised = t;
    // timegm carries overflowing fields forward: a day 31 in a 30-day month becomes day 1 of the
    // next month. The round trip then differs from the parsed fields.
    const std::time_t seconds = timegm(&normalised);
    std::tm back{};
    gmtime_r(&seconds, &back);
    if (back.tm_year != t.tm_year || back.tm_mon != t.tm_mon || back.tm_mday != t.tm_mday ||
        back.tm_hour != t.tm_hour || back.tm_min != t.tm_min || back.tm_sec != t.tm_sec) {
      throw BadCommand("no such date and time: " + text);
    }
    return t;
  }

  // Input can only go to a form that is both loaded and shown. A loaded but hidden form is
  // refused.
  ui::WindowHandle window_of(const std::string& name) {
    const ui::Form* form = app_.loaded_form(name);
    if (form == nullptr || !form->shown()) throw BadCommand(name + " is not shown");
    return form->window();
  }

  // The answer is printed whole or not at all, so that a bad request's message stands on a
  // line of its own.
  void get(const std::string& window, const std::string& control, const std::string& property) {
    const std::string asked = window + "." + control + "." + property;
    // A form that is not loaded is an ordinary answer, not a bad command. Only an unknown control
    // or property stops the script.
    const ui::Form* form = app_.loaded_form(window);
    if (form == nullptr) {
      std::cout << asked << " = (not loaded)\n";
      return;
    }
    const auto text = ui::property_text(*form, control, property);
    if (!text) throw BadCommand(window + " has no " + control + "." + property);
    std::cout << asked << " = " << *text << "\n";
  }

  // Lets time run only up to the current moment. Work already due is handled, but no later timer
  // fires.
  void settle() {
    platform_.allow_time_until(platform_.now());
    run();
  }
  void run() {
    // Accessibility events are printed after the application has run. Flushing after each command
    // makes the output visible line by line, even when standard output is a pipe.
    app_.run();
    print_accessibility_events();
    std::cout.flush();
  }

  // What a screen reader following a window would be told, once `tree` has asked for it.
  void print_accessibility_events() {
    // Events are skipped for windows with no form or tree, and for elements no longer in the tree.
    // The list is cleared afterwards, so each event is printed at most once.
    for (const auto& [window, event] : platform_.accessibility_events()) {
      const ui::Form* form = app_.form_for_window(window);
      const auto tree = platform_.accessible_tree(window);
      if (form == nullptr || !tree || tree->find(event.element) == nullptr) continue;
      std::cout << "event " << form->name() << " " << ui::event_kind_name(event.kind) << " "
                << ui::element_line(*tree, event.element) << "\n";
    }
    platform_.forget_accessibility_events();
  }

  headless::HeadlessPlatform platform_;
  ui::Application app_;
  Printer printer_;
  bool started_ = false;
};

// Splits on any run of whitespace. Leading and trailing spaces yield no empty words.
std::vector<std::string> words_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

int run_script(std::istream& script) {
  Driver driver;
  std::string line;
  // number counts every line, blank and comment lines included, so the reported line matches the
  // script file.
  for (int number = 1; std::getline(script, line); ++number) {
    const std::vector<std::string> words = words_of(line);
    // words[0][0] is always valid here, since words is not empty and no word is empty. A "#"
    // starting the first word makes the line a comment.
    if (words.empty() || words[0][0] == '#') continue;
    try {
      driver.execute(words);
    } catch (const BadCommand& bad) {
      std::cout << "bad command at line " << number << ": " << bad.what() << "\n";
      return 2;
    } catch (const ui::Error& error) {
      std::cout << "bad command at line " << number << ": " << error.what() << "\n";
      return 2;
    }
  }
  // A script of only scale lines, comments or nothing still starts the application, so its
  // start-up output appears.
  driver.start_if_not_started();
  return 0;
}

}  // namespace
}  // namespace tessivar::drive

// Takes at most one argument, the script path. Without one it reads commands from standard input.
// Wrong usage or an unreadable file returns 2.
int main(int argc, char** argv) {
  // The clock texts follow the regional settings of the environment, as in the program itself.
  std::setlocale(LC_ALL, "");
  if (argc > 2) {
    std::cerr << "usage: tessivar-drive [SCRIPT]\n";
    return 2;
  }
  if (argc == 2) {
    std::ifstream script(argv[1]);
    if (!script) {
      std::cerr << "tessivar-drive: cannot read " << argv[1] << "\n";
      return 2;
    }
    return tessivar::drive::run_script(script);
  }
  return tessivar::drive::run_script(std::cin);
}
