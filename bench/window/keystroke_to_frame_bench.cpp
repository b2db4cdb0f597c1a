// From a key pressed through the X server to the first frame it changes on the screen, as a user
// meets it: the key goes in through XTest, the window handles it and paints, and the X server
// reports the changed part of the window (XDamage). Each interaction is timed beside the same
// yardstick in the same run, Enter on a six-digit sequence in the search box, and the ratio to
// it is the counter x_enter_6.
//
// Needs an X server without a window manager; the text boxes are filled through the keyboard and
// the clipboard, outside the timing:
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/release/bench/window/keystroke_to_frame_bench
#include <benchmark/benchmark.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QStyleHints>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/built_digit_text.h"
#include "window/form/form1.h"

namespace {

using Clock = std::chrono::steady_clock;

// The keys the benchmark presses, by their X keysyms.
constexpr xcb_keysym_t kReturn = 0xff0d;
constexpr xcb_keysym_t kBackSpace = 0xff08;
constexpr xcb_keysym_t kControl = 0xffe3;
constexpr xcb_keysym_t kLetterA = 0x61;
constexpr xcb_keysym_t kLetterV = 0x76;

// A connection of the benchmark's own to the X server the window is on: it presses keys as a
// keyboard would and hears which parts of the window change.
class XSession {
 public:
  // Null when there is no X server or it lacks XTest or XDamage.
  static std::unique_ptr<XSession> Open(xcb_window_t window) {
    auto session = std::unique_ptr<XSession>(new XSession(window));
    return session->ready_ ? std::move(session) : nullptr;
  }
  ~XSession() {
    if (connection_ != nullptr) xcb_disconnect(connection_);
  }
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Gives the window the keyboard focus, as clicking it would.
  void Focus() {
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
  }

  void Hold(xcb_keysym_t key, bool down) {
    xcb_test_fake_input(connection_, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, KeycodeOf(key),
                        XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
  }
  void Press(xcb_keysym_t key) {
    Hold(key, true);
    Hold(key, false);
  }
  void PressWithControl(xcb_keysym_t key) {
    Hold(kControl, true);
    Press(key);
    Hold(kControl, false);
  }

  // Runs the window until the server reports a change inside `target` (in the window's device
  // pixels); the time it was heard, or none within ten seconds.
  std::optional<Clock::time_point> WaitForChangeIn(const QRect& target) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
      QCoreApplication::processEvents();
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const bool hit = ChangedRect(*event).intersects(target);
        std::free(event);
        if (hit) return Clock::now();
      }
    }
    return std::nullopt;
  }

  // Runs the window until it has changed nothing for a while: what a set-up left to paint is
  // painted before the timing starts.
  void Settle() {
    auto quiet_since = Clock::now();
    const auto deadline = quiet_since + std::chrono::seconds(10);
    while (Clock::now() - quiet_since < std::chrono::milliseconds(60) && Clock::now() < deadline) {
      QCoreApplication::processEvents();
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        if (!ChangedRect(*event).isEmpty()) quiet_since = Clock::now();
        std::free(event);
      }
    }
  }

 private:
  explicit XSession(xcb_window_t window) : window_(window) {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) return;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(connection_, &xcb_test_id);
    if (damage == nullptr || !damage->present || test == nullptr || !test->present) return;
    damage_event_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    // The server takes no other request of the extension before it knows the version.
    std::free(xcb_damage_query_version_reply(connection_,
                                             xcb_damage_query_version(connection_, 1, 1), nullptr));
    xcb_damage_create(connection_, xcb_generate_id(connection_), window_,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    ReadKeyboardMapping();
    xcb_flush(connection_);
    ready_ = true;
  }

  void ReadKeyboardMapping() {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    first_keycode_ = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, first_keycode_, count), nullptr);
    if (reply == nullptr) return;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(reply);
    keysyms_per_keycode_ = reply->keysyms_per_keycode;
    keysyms_.assign(symbols, symbols + xcb_get_keyboard_mapping_keysyms_length(reply));
    std::free(reply);
  }

  // The key that gives this keysym without Shift.
  xcb_keycode_t KeycodeOf(xcb_keysym_t key) const {
    for (std::size_t at = 0; at < keysyms_.size(); at += keysyms_per_keycode_) {
      if (keysyms_[at] == key) {
        return static_cast<xcb_keycode_t>(first_keycode_ + at / keysyms_per_keycode_);
      }
    }
    std::abort();
  }

  QRect ChangedRect(const xcb_generic_event_t& event) const {
    if ((event.response_type & 0x7f) != damage_event_) return {};
    const auto& damage = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
    return {damage.area.x, damage.area.y, damage.area.width, damage.area.height};
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t window_;
  bool ready_ = false;
  std::uint8_t damage_event_ = 0;
  xcb_keycode_t first_keycode_ = 0;
  std::size_t keysyms_per_keycode_ = 1;
  std::vector<xcb_keysym_t> keysyms_;
};

template <class T>
T* Control(QWidget& form, const char* name) {
  T* control = form.findChild<T*>(QLatin1String(name));
  if (control == nullptr) std::abort();
  return control;
}

// The window on the X server, with the benchmark's own connection to it.
struct ShownWindow {
  zirkulon::Form1 form{zirkulon::BuiltDigitText()};
  QWidget* search_box = Control<QWidget>(form, "Sucheingabe");
  QLabel* result = Control<QLabel>(form, "Suchausgabe");
  std::unique_ptr<XSession> x;

  ShownWindow() {
    form.show();
    for (int round = 0; round < 200 && !form.windowHandle()->isExposed(); ++round) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    x = XSession::Open(static_cast<xcb_window_t>(form.winId()));
    if (x == nullptr) return;
    x->Focus();
    for (int round = 0; round < 200 && !form.isActiveWindow(); ++round) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    search_box->setFocus();
    x->Settle();
  }

  // A control's place in the window's device pixels, where the server reports changes.
  QRect PlaceOf(const QWidget* control) const {
    const qreal ratio = form.devicePixelRatioF();
    const QRect place = control->geometry();
    return QRectF(QPointF(place.topLeft()) * ratio, QSizeF(place.size()) * ratio).toAlignedRect();
  }

  // Replaces the search box's text with a paste, as the user would: Ctrl+A, Ctrl+V.
  void FillSearchBox(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    x->PressWithControl(kLetterA);
    x->PressWithControl(kLetterV);
    x->Settle();
  }

  void EmptySearchBox() {
    x->PressWithControl(kLetterA);
    x->Press(kBackSpace);
    x->Settle();
  }

  // The time from the key's press to the first change in `target`.
  double TimeKey(xcb_keysym_t key, const QWidget* target) {
    const auto pressed = Clock::now();
    x->Hold(key, true);
    const std::optional<Clock::time_point> changed = x->WaitForChangeIn(PlaceOf(target));
    x->Hold(key, false);
    if (!changed) std::abort();
    return std::chrono::duration<double>(*changed - pressed).count();
  }
};

QString DigitsFrom(std::size_t place, std::size_t length) {
  return QString::fromStdString(zirkulon::BuiltDigitText().substr(1 + place, length));
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times.empty() ? 0 : times[times.size() / 2];
}

// The yardstick's median, from the first benchmark of the run.
double enter_6_median = 0;

// Runs one interaction per iteration: `set_up` (not timed) readies the window, `timed` presses the
// key and returns its time.
template <class SetUp, class Timed>
void RunInteraction(benchmark::State& state, SetUp set_up, Timed timed) {
  ShownWindow shown;
  if (shown.x == nullptr) {
    state.SkipWithError("needs an X server with XTest and XDamage: run it under xvfb-run");
    return;
  }
  std::vector<double> times;
  for (auto _ : state) {
    set_up(shown, times.size());
    const double seconds = timed(shown);
    state.SetIterationTime(seconds);
    times.push_back(seconds);
    shown.x->Settle();
  }
  const double median = Median(times);
  state.counters["median_ms"] = median * 1e3;
  if (enter_6_median > 0) state.counters["x_enter_6"] = median / enter_6_median;
}

// Enter in the search box holding a sequence of `length` digits of π, from the first or the
// second place in turn, so that each search changes the result label.
void EnterOnSequence(benchmark::State& state, std::size_t length) {
  RunInteraction(
      state,
      [length](ShownWindow& shown, std::size_t run) {
        shown.FillSearchBox(DigitsFrom(1 + run % 2, length));
      },
      [](ShownWindow& shown) { return shown.TimeKey(kReturn, shown.result); });
}

void EnterOn6Digits(benchmark::State& state) {
  EnterOnSequence(state, 6);
  if (state.counters.count("median_ms") != 0) enter_6_median = state.counters["median_ms"] / 1e3;
}
BENCHMARK(EnterOn6Digits)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void EnterOn32767Digits(benchmark::State& state) {
  EnterOnSequence(state, 32767);
}
BENCHMARK(EnterOn32767Digits)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// As many digits as the search box takes: the digit file's places less the two in front of the
// one the sequence starts at.
void EnterOnTheLongestSequence(benchmark::State& state) {
  EnterOnSequence(state, zirkulon::kBuiltPiPlaces - 2);
}
BENCHMARK(EnterOnTheLongestSequence)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// Ctrl+V of 50,000 digits into the empty search box; Ctrl is held down before the timing.
void Paste50000DigitsIntoTheSearchBox(benchmark::State& state) {
  RunInteraction(
      state,
      [](ShownWindow& shown, std::size_t) {
        shown.EmptySearchBox();
        QGuiApplication::clipboard()->setText(DigitsFrom(1, 50000));
        shown.x->Hold(kControl, true);
        shown.x->Settle();
      },
      [](ShownWindow& shown) {
        const double seconds = shown.TimeKey(kLetterV, shown.search_box);
        shown.x->Hold(kControl, false);
        return seconds;
      });
}
BENCHMARK(Paste50000DigitsIntoTheSearchBox)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// Backspace at the end of 32,767 digits in the search box.
void BackspaceBeside32767Digits(benchmark::State& state) {
  RunInteraction(
      state, [](ShownWindow& shown, std::size_t) { shown.FillSearchBox(DigitsFrom(1, 32767)); },
      [](ShownWindow& shown) { return shown.TimeKey(kBackSpace, shown.search_box); });
}
BENCHMARK(BackspaceBeside32767Digits)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::fprintf(stderr, "keystroke_to_frame_bench: needs an X server; run it under xvfb-run\n");
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  // A blinking cursor would change the search box between the keys.
  QApplication::setCursorFlashTime(0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
