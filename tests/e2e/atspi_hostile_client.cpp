// A careless or hostile client of the program on the accessibility bus: calls with the wrong
// signature, child indexes out of range, paths of elements that do not exist, interfaces and
// methods the program does not have, properties it does not have or that cannot be set, and
// calls on a window's elements after the window has gone. Each must be answered (an error, or
// where noted the null object or false), and the program must still answer afterwards.
//
//   tessivar-atspi-hostile-client ADDRESS PID calls
//   tessivar-atspi-hostile-client ADDRESS PID window-paths TITLE   (prints the paths, one a line)
//   tessivar-atspi-hostile-client ADDRESS PID gone PATH...
//
// ADDRESS is the accessibility bus, PID the program's process. Prints each call and its answer;
// exits 1 when a call went unanswered or was answered otherwise than expected, or the program
// no longer answers, 2 on bad arguments or when the program is not on the bus.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "atspi_bus_client.h"

namespace e2e = tessivar::e2e;
using e2e::Arg;
using e2e::ObjectRef;

namespace {

constexpr const char* kAppName = "Tessivar 1.0";
constexpr const char* kStartTitle = "Tessivar 1.0 (BETA)";
constexpr const char* kComponent = "org.a11y.atspi.Component";
constexpr const char* kAction = "org.a11y.atspi.Action";
constexpr const char* kValue = "org.a11y.atspi.Value";

// What a call may be answered with and still be right.
enum class Expect {
  Error,         // an error reply
  ErrorOrNull,   // an error, or the null object
  ErrorOrFalse,  // an error, or false
  Answer,        // any answer at all
  EmptyArray,    // a return of one array with nothing in it
};

struct HostileCall {
  std::string what;
  std::string path;
  std::string interface;
  std::string method;
  std::vector<Arg> args;
  Expect expect;
};

bool as_expected(const e2e::Answer& answer, Expect expect) {
  if (!answer.answered) return false;
  switch (expect) {
    case Expect::Error:
      return answer.is_error();
    case Expect::ErrorOrNull:
      return answer.is_error() || answer.is_null_object();
    case Expect::ErrorOrFalse:
      return answer.is_error() || answer.flag == false;
    case Expect::Answer:
      return true;
    case Expect::EmptyArray:
      return !answer.is_error() && answer.items == 0u;
  }
  return false;
}

// Sends each call to the program and prints it with its answer; the number that went wrong.
int send_all(e2e::BusClient& bus, const std::string& program,
             const std::vector<HostileCall>& calls) {
  int wrong = 0;
  for (const HostileCall& call : calls) {
    const e2e::Answer answer = bus.call(program, call.path, call.interface, call.method, call.args);
    const bool right = as_expected(answer, call.expect);
    wrong += right ? 0 : 1;
    std::cout << (right ? "ok    " : "WRONG ") << call.what << ": " << call.path << " "
              << (call.interface.empty() ? "(no interface)" : call.interface) << "." << call.method
              << " -> " << answer.describe() << "\n";
  }
  return wrong;
}

// The program still answers: its root says its name and has its windows.
bool still_answers(e2e::BusClient& bus, const ObjectRef& app) {
  const auto name = bus.name_of(app);
  const auto windows = bus.children_of(app);
  std::cout << "afterwards the application answers: name "
            << (name ? "\"" + *name + "\"" : std::string("none")) << ", " << windows.size()
            << " windows\n";
  return name == kAppName && !windows.empty();
}

std::vector<HostileCall> hostile_calls(const ObjectRef& start, const ObjectRef& tile,
                                       const ObjectRef& app) {
  const std::string base = "/org/a11y/atspi/accessible/";
  // The start screen's window number, from its path (…/W/0).
  const std::string window_prefix = start.path.substr(0, start.path.rfind('/') + 1);
  const std::string a = e2e::kAccessible;
  const std::string p = e2e::kProperties;
  const std::int32_t int_max = std::numeric_limits<std::int32_t>::max();
  const std::int32_t int_min = std::numeric_limits<std::int32_t>::min();
  using S = std::string;
  using V = e2e::VariantOf;
  // clang-format off
  return {
      {"a string for a child index", start.path, a, "GetChildAtIndex", {S("x")}, Expect::Error},
      {"GetAccessibleAtPoint with two ints", start.path, kComponent, "GetAccessibleAtPoint", {10, 10}, Expect::Error},
      {"GetAccessibleAtPoint with no arguments", start.path, kComponent, "GetAccessibleAtPoint", {}, Expect::Error},
      {"child index -1", start.path, a, "GetChildAtIndex", {-1}, Expect::ErrorOrNull},
      {"child index 1000000", start.path, a, "GetChildAtIndex", {1000000}, Expect::ErrorOrNull},
      {"child index 1000000 of the application", app.path, a, "GetChildAtIndex", {1000000}, Expect::ErrorOrNull},
      {"child index -1 of a tile", tile.path, a, "GetChildAtIndex", {-1}, Expect::ErrorOrNull},
      {"a window that does not exist", base + "999/0", a, "GetRole", {}, Expect::Error},
      {"a window that does not exist", base + "999/0", p, "Get", {a, S("Name")}, Expect::Error},
      {"an element that does not exist", window_prefix + "9999", a, "GetRole", {}, Expect::Error},
      {"an element that does not exist", window_prefix + "9999", kComponent, "GetExtents", {0u}, Expect::Error},
      {"an element that does not exist", base + "1/9999", a, "GetChildren", {}, Expect::Error},
      {"a path that is not a number", base + "garbage", a, "GetRole", {}, Expect::Error},
      {"a path that is not a number", base + "garbage", p, "GetAll", {a}, Expect::Error},
      {"a window number past any integer", base + "99999999999999999999/0", a, "GetRole", {}, Expect::Error},
      {"a path beyond an element", start.path + "/1", a, "GetRole", {}, Expect::Error},
      {"an interface the program lacks", start.path, "org.example.Nothing", "Do", {}, Expect::Error},
      {"a method Accessible lacks", start.path, a, "Explode", {}, Expect::Error},
      {"a method of no interface", start.path, "", "Explode", {}, Expect::Error},
      {"a property Accessible lacks", start.path, p, "Get", {a, S("NoSuchProperty")}, Expect::Error},
      {"a property of an interface the program lacks", start.path, p, "Get", {S("org.example.Nothing"), S("Name")},
       Expect::Error},
      {"Properties.Get with one argument", start.path, p, "Get", {a}, Expect::Error},
      {"Properties.Get with numbers", start.path, p, "Get", {1, 2}, Expect::Error},
      {"setting the read-only Name", start.path, p, "Set", {a, S("Name"), V{S("renamed")}}, Expect::Error},
      {"setting the read-only ChildCount", start.path, p, "Set", {a, S("ChildCount"), V{0}}, Expect::Error},
      {"setting a tile's Description", tile.path, p, "Set", {a, S("Description"), V{S("x")}}, Expect::Error},
      {"Properties.Set without a variant", start.path, p, "Set", {a, S("Name"), S("renamed")}, Expect::Error},
      {"a tile's value, which it has not", tile.path, p, "Get", {S(kValue), S("CurrentValue")}, Expect::Error},
      {"action 99 of a tile", tile.path, kAction, "DoAction", {99}, Expect::ErrorOrFalse},
      {"action -1 of a tile", tile.path, kAction, "DoAction", {-1}, Expect::ErrorOrFalse},
      {"DoAction with a string", tile.path, kAction, "DoAction", {S("click")}, Expect::Error},
      {"the name of action 99", tile.path, kAction, "GetName", {99}, Expect::Answer},
      {"extents in an unknown coordinate type", start.path, kComponent, "GetExtents", {7u}, Expect::Answer},
      {"the point at the ends of the integers", start.path, kComponent, "GetAccessibleAtPoint",
       {int_max, int_min, 0u}, Expect::ErrorOrNull},
      // Not hostile: the cache a client asks for first is there, and empty, so that every
      // element is read from the program as it is now.
      {"the cache's items", "/org/a11y/atspi/cache", "org.a11y.atspi.Cache", "GetItems", {}, Expect::EmptyArray},
  };
  // clang-format on
}

// The calls a screen reader still holding a window's old paths would make.
std::vector<HostileCall> calls_on_gone(const std::vector<std::string>& paths) {
  std::vector<HostileCall> calls;
  for (const std::string& path : paths) {
    const std::string a = e2e::kAccessible;
    calls.push_back({"gone", path, a, "GetRole", {}, Expect::Error});
    calls.push_back({"gone", path, a, "GetChildren", {}, Expect::Error});
    calls.push_back(
        {"gone", path, e2e::kProperties, "Get", {a, std::string("Name")}, Expect::Error});
    calls.push_back({"gone", path, kComponent, "GetExtents", {0u}, Expect::Error});
    calls.push_back({"gone", path, a, "GetState", {}, Expect::Error});
  }
  return calls;
}

int run(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: " << argv[0] << " ADDRESS PID calls | window-paths TITLE | gone PATH...\n";
    return 2;
  }
  const std::string command = argv[3];
  e2e::BusClient bus(argv[1]);
  const auto pid = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
  const auto app = e2e::find_application(bus, kAppName, pid);
  if (!app) {
    std::cerr << "no application \"" << kAppName << "\" of process " << pid
              << " among the registry's children\n";
    return 2;
  }
  // window-paths prints nothing but the paths on its standard output.
  (command == "window-paths" ? std::cerr : std::cout)
      << "the program is " << app->bus_name << " " << app->path << "\n";

  int wrong = 0;
  if (command == "calls") {
    const auto start = e2e::find_window(bus, *app, kStartTitle);
    const auto tile = start ? e2e::find_named(bus, *start, "Calc") : std::nullopt;
    if (!start || !tile) {
      std::cerr << "no start screen with a Calc tile\n";
      return 2;
    }
    std::cout << "start screen " << start->path << ", Calc " << tile->path << "\n";
    wrong = send_all(bus, app->bus_name, hostile_calls(*start, *tile, *app));
  } else if (command == "window-paths" && argc == 5) {
    const auto window = e2e::find_window(bus, *app, argv[4]);
    if (!window) {
      std::cerr << "no window \"" << argv[4] << "\"\n";
      return 2;
    }
    for (const ObjectRef& element : e2e::all_under(bus, *window)) std::cout << element.path << "\n";
    return 0;
  } else if (command == "gone") {
    wrong = send_all(bus, app->bus_name, calls_on_gone({argv + 4, argv + argc}));
  } else {
    std::cerr << "unknown command " << command << "\n";
    return 2;
  }
  if (!still_answers(bus, *app)) ++wrong;
  std::cout << wrong << " wrong\n";
  return wrong == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 2;
  }
}
