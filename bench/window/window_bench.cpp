// The window's start-up and its keys on a display that holds π, each beside a yardstick:
// start-up and peak memory against a bare Qt window with as many controls, a key press against
// one setText of the same text into a plain QLineEdit. Both repaint what they change.
//
// The platform is the one in the environment; without a display the benchmark uses offscreen.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <thread>

#include "tools/built_digit_text.h"
#include "window/editing/cursor_steps.h"
#include "window/form/control_layout.h"
#include "window/form/form1.h"
#include "window/text_box/long_text_box.h"

extern char** environ;

namespace {

struct StartUpRun {
  double seconds_to_first_paint = 0;
  long peak_resident_kib = 0;
};

// Every wait of a start-up ends: a program that has not painted and ended by then, on however
// busy a machine, is killed, and the benchmark fails saying so.
constexpr auto kStartUpLimit = std::chrono::seconds(60);

[[noreturn]] void GiveUp(const char* program, pid_t child, const char* what) {
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  std::fprintf(stderr, "window_bench: %s %s within %lld s\n", program, what,
               static_cast<long long>(kStartUpLimit.count()));
  std::abort();
}

// Starts the program, waits for its "painted" line, then for its end.
StartUpRun RunUntilFirstPaint(const char* program) {
  int out[2];
  if (pipe(out) != 0) std::abort();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(program), nullptr};

  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + kStartUpLimit;
  pid_t child = 0;
  if (posix_spawn(&child, program, &actions, nullptr, argv, environ) != 0) std::abort();
  close(out[1]);
  std::string said;
  char buffer[64];
  pollfd readable{out[0], POLLIN, 0};
  while (said.find("painted") == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) GiveUp(program, child, "did not paint its window");
    if (poll(&readable, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t got = read(out[0], buffer, sizeof buffer);
    if (got <= 0) break;
    said.append(buffer, static_cast<std::size_t>(got));
  }
  const auto painted = std::chrono::steady_clock::now();
  close(out[0]);
  posix_spawn_file_actions_destroy(&actions);

  int status = 0;
  rusage usage{};
  while (wait4(child, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() > deadline) GiveUp(program, child, "did not end");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (said.find("painted") == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::abort();
  }
  return {std::chrono::duration<double>(painted - start).count(), usage.ru_maxrss};
}

void StartUp(benchmark::State& state, const char* program) {
  long peak = 0;
  for (auto _ : state) {
    const StartUpRun run = RunUntilFirstPaint(program);
    state.SetIterationTime(run.seconds_to_first_paint);
    peak = std::max(peak, run.peak_resident_kib);
  }
  state.counters["peak_KiB"] = static_cast<double>(peak);
}
BENCHMARK_CAPTURE(StartUp, zirkulon, ZIRKULON_FIRST_PAINT_PROGRAM)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
BENCHMARK_CAPTURE(StartUp, bare_window, BARE_WINDOW_PROGRAM)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

template <class T>
T* Control(QWidget& form, const char* name) {
  T* control = form.findChild<T*>(QLatin1String(name));
  if (control == nullptr) std::abort();
  return control;
}

// What the π key puts into the display, and what the user may type into it.
constexpr auto kPiLength = static_cast<qsizetype>(zirkulon::kPiDisplayLength);
constexpr qsizetype kLimit = zirkulon::Form1::kDisplayTypingLimit;

// The window with the π text in its display.
struct ShownForm {
  zirkulon::Form1 form{zirkulon::BuiltDigitText()};
  zirkulon::LongTextBox* display_box = Control<zirkulon::LongTextBox>(form, "Readout");
  ShownForm() {
    form.show();
    QCoreApplication::processEvents();
  }
  // Clicks the window's button for this key of the keypad.
  void Press(const zirkulon::Key& key) {
    for (const zirkulon::ControlPlace& place : zirkulon::kControlPlaces) {
      if (place.key == key) {
        Control<QPushButton>(form, std::string(place.name).c_str())->click();
        return;
      }
    }
    std::abort();
  }
  void Repaint() {
    display_box->repaint();
    QCoreApplication::processEvents();
  }
};

void PiKey(benchmark::State& state) {
  ShownForm shown;
  for (auto _ : state) {
    state.PauseTiming();
    shown.Press(zirkulon::ClearKey{});
    shown.Repaint();
    state.ResumeTiming();
    shown.Press(zirkulon::PiKey{});
    shown.Repaint();
  }
  if (shown.display_box->Text().size() != kPiLength) std::abort();
}
BENCHMARK(PiKey)->Unit(benchmark::kMicrosecond);

// π after a result in a smaller font: the display changes its font as well as its text.
void PiKeyAfterSmallerFont(benchmark::State& state) {
  ShownForm shown;
  const QFont design = shown.display_box->font();
  for (auto _ : state) {
    state.PauseTiming();
    for (const zirkulon::Key& key :
         {zirkulon::Key(zirkulon::ClearKey{}), zirkulon::Key(zirkulon::DigitKey{1}),
          zirkulon::Key(zirkulon::Operator::kDivide), zirkulon::Key(zirkulon::DigitKey{7}),
          zirkulon::Key(zirkulon::Operator::kEquals)}) {
      shown.Press(key);
    }
    shown.Repaint();
    if (shown.display_box->font() == design) std::abort();
    state.ResumeTiming();
    shown.Press(zirkulon::PiKey{});
    shown.Repaint();
  }
  if (shown.display_box->Text().size() != kPiLength || shown.display_box->font() != design)
    std::abort();
}
BENCHMARK(PiKeyAfterSmallerFont)->Unit(benchmark::kMicrosecond);

// A digit key after π; π is put back before each press, outside the timing.
void DigitKeyAfterPi(benchmark::State& state, ShownForm& shown) {
  for (auto _ : state) {
    state.PauseTiming();
    shown.Press(zirkulon::PiKey{});
    shown.Repaint();
    state.ResumeTiming();
    shown.Press(zirkulon::DigitKey{7});
    shown.Repaint();
  }
  if (shown.display_box->Text().size() != kPiLength + 1) std::abort();
}

void DigitKeyOnLongDisplay(benchmark::State& state) {
  ShownForm shown;
  DigitKeyAfterPi(state, shown);
}
BENCHMARK(DigitKeyOnLongDisplay)->Unit(benchmark::kMicrosecond);

// A digit key on a display that the user filled by hand to the typing limit (pasted over the
// whole text), so that the calculator appends the digit to the edited text.
void DigitKeyOnHandTypedDisplay(benchmark::State& state) {
  ShownForm shown;
  QGuiApplication::clipboard()->setText(QString(kLimit, u'1'));
  shown.Press(zirkulon::DigitKey{5});  // a number is being typed: the next digit goes to its end
  for (auto _ : state) {
    state.PauseTiming();
    shown.display_box->setFocus();
    shown.display_box->SelectAll();
    shown.display_box->Paste();
    shown.Repaint();
    if (shown.display_box->Text().size() != kLimit) std::abort();
    state.ResumeTiming();
    shown.Press(zirkulon::DigitKey{7});
    shown.Repaint();
  }
  // The pasted digits, the digit and the separator.
  if (shown.display_box->Text().size() != kLimit + 2 ||
      shown.display_box->Text().at(kLimit) != u'7') {
    std::abort();
  }
}
BENCHMARK(DigitKeyOnHandTypedDisplay)->Unit(benchmark::kMicrosecond);

// A key pressed on the display while it has the focus, as the keyboard sends it.
void PressOnDisplay(ShownForm& shown, Qt::Key key, Qt::KeyboardModifiers modifiers,
                    const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(shown.display_box, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(shown.display_box, &release);
}

// A word step of the cursor keys near the end of π's digits, there and back: it stops a reading
// piece on.
void WordStepInPi(benchmark::State& state) {
  ShownForm shown;
  shown.Press(zirkulon::PiKey{});
  shown.display_box->setFocus();
  // A piece's stop, a few pieces before the end.
  const qsizetype from = zirkulon::PieceStart(kPiLength - 100);
  shown.display_box->SetCursorPosition(from);
  for (auto _ : state) {
    PressOnDisplay(shown, Qt::Key_Right, Qt::ControlModifier);
    shown.Repaint();
    if (shown.display_box->CursorPosition() != from + zirkulon::kReadingPiece) std::abort();
    PressOnDisplay(shown, Qt::Key_Left, Qt::ControlModifier);
    shown.Repaint();
    if (shown.display_box->CursorPosition() != from) std::abort();
  }
}
BENCHMARK(WordStepInPi)->Unit(benchmark::kMicrosecond);

// The word steps alone, without the display: a word of π's whole run of digits, as a double-click
// selects it, and the cursor keys' step at the run's end.
void WordStepFunctionsAcrossPi(benchmark::State& state) {
  ShownForm shown;
  shown.Press(zirkulon::PiKey{});
  const QString pi = shown.display_box->Text();
  for (auto _ : state) {
    benchmark::DoNotOptimize(zirkulon::NextWord(pi, 2));
    benchmark::DoNotOptimize(zirkulon::PreviousWord(pi, pi.size()));
    benchmark::DoNotOptimize(zirkulon::PreviousWordStop(pi, pi.size()));
  }
}
BENCHMARK(WordStepFunctionsAcrossPi)->Unit(benchmark::kMicrosecond);

// Whether a screen reader could follow the window: Qt's accessibility is on once it reaches the
// accessibility bus. The benchmark finds one on a session bus of its own where that bus was
// started first and Qt is told to keep accessibility on, as in this one command line:
//   dbus-run-session -- sh -c 'dbus-send --session --dest=org.a11y.Bus /org/a11y/bus
//     org.a11y.Bus.GetAddress; QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 xvfb-run -a window_bench'
// Elsewhere the benchmarks that need it are skipped.
bool AccessibilityIsOn() {
  QElapsedTimer waited;
  waited.start();
  while (!QAccessible::isActive() && waited.elapsed() < 2000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return QAccessible::isActive();
}

// Runs a benchmark's body on the shown window while a screen reader could follow it; skipped
// where none could.
void RunWithAccessibilityOn(benchmark::State& state, void (*body)(benchmark::State&, ShownForm&)) {
  ShownForm shown;
  if (!AccessibilityIsOn()) {
    state.SkipWithError("no accessibility bus");
    return;
  }
  body(state, shown);
}

// π's last digit taken back with Backspace and typed again.
void TypingOnPi(benchmark::State& state, ShownForm& shown) {
  shown.Press(zirkulon::PiKey{});
  const QString pi = shown.display_box->Text();
  const QString last = pi.right(1);
  shown.display_box->setFocus();
  shown.display_box->SetCursorPosition(pi.size());
  for (auto _ : state) {
    PressOnDisplay(shown, Qt::Key_Backspace, Qt::NoModifier);
    shown.Repaint();
    PressOnDisplay(shown, Qt::Key(Qt::Key_0 + last.front().digitValue()), Qt::NoModifier, last);
    shown.Repaint();
  }
  if (shown.display_box->Text() != pi) std::abort();
}

// Typing on π while a screen reader could follow the display: each change is told over the
// accessibility bus.
void TypingOnPiWithAccessibilityOn(benchmark::State& state) {
  RunWithAccessibilityOn(state, TypingOnPi);
}
BENCHMARK(TypingOnPiWithAccessibilityOn)->Unit(benchmark::kMicrosecond);

// A digit key after π, as DigitKeyOnLongDisplay, while a screen reader could follow the display.
void DigitKeyOnLongDisplayWithAccessibilityOn(benchmark::State& state) {
  RunWithAccessibilityOn(state, DigitKeyAfterPi);
}
BENCHMARK(DigitKeyOnLongDisplayWithAccessibilityOn)->Unit(benchmark::kMicrosecond);

// The yardstick: a plain QLineEdit of the display's size and font, given the same two texts.
void PlainLineEditSetText(benchmark::State& state) {
  ShownForm shown;  // only for the display's size and font
  QWidget window;
  window.resize(shown.form.size());
  QLineEdit plain(&window);
  plain.setGeometry(shown.display_box->geometry());
  plain.setFont(shown.display_box->font());
  plain.setAlignment(shown.display_box->Alignment());
  // The default limit of 32,767 characters would cut both texts to the same one.
  plain.setMaxLength(std::numeric_limits<int>::max());
  window.show();
  shown.Press(zirkulon::PiKey{});
  const QString pi = shown.display_box->Text();
  const QString pi_and_digit = pi + QLatin1Char('7');
  for (auto _ : state) {
    state.PauseTiming();
    plain.setText(pi);
    plain.repaint();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    plain.setText(pi_and_digit);
    plain.repaint();
    QCoreApplication::processEvents();
  }
  if (plain.text().size() != kPiLength + 1) std::abort();
}
BENCHMARK(PlainLineEditSetText)->Unit(benchmark::kMicrosecond);

// A paste of the given number of digits into the display: in front of the π text, where the
// typing limit leaves no room, and into the cleared display, where it is cut to the room left.
void PasteIntoDisplay(benchmark::State& state, bool in_front_of_pi) {
  ShownForm shown;
  QGuiApplication::clipboard()->setText(QString(static_cast<qsizetype>(state.range(0)), u'1'));
  for (auto _ : state) {
    state.PauseTiming();
    shown.Press(in_front_of_pi ? zirkulon::Key(zirkulon::PiKey{})
                               : zirkulon::Key(zirkulon::ClearKey{}));
    shown.display_box->SetCursorPosition(in_front_of_pi ? 0 : 2);
    state.ResumeTiming();
    shown.display_box->Paste();
    shown.Repaint();
  }
  state.counters["length"] = static_cast<double>(shown.display_box->Text().size());
}
BENCHMARK_CAPTURE(PasteIntoDisplay, in_front_of_pi, true)
    ->Arg(1 << 20)
    ->Arg(4 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(PasteIntoDisplay, into_cleared_display, false)
    ->Arg(1 << 20)
    ->Arg(4 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A search whose sentence the result label cuts, for a sequence pasted once into the search box:
// the search, the label's lines and the tooltip's.
void SearchLongSequence(benchmark::State& state) {
  ShownForm shown;
  const auto length = static_cast<int>(state.range(0));
  Control<zirkulon::LongTextBox>(shown.form, "Sucheingabe")
      ->SetText(QString("1234567890").repeated(length / 10 + 1).left(length));
  auto* search_key = Control<QPushButton>(shown.form, "Command1");
  for (auto _ : state) search_key->click();
}
BENCHMARK(SearchLongSequence)->Arg(300)->Arg(32767)->Arg(50002)->Unit(benchmark::kMicrosecond);

// Pastes the clipboard over the whole text of a text box: the search box or the display.
void PasteOverAll(zirkulon::LongTextBox* box) {
  box->SelectAll();
  box->Paste();
}

// What a number of pastes of a full display's digits over the whole text of a text box, then "+",
// leave behind in memory: the growth of the resident set is reported as growth_KiB.
void RepeatedPastes(benchmark::State& state, const char* text_box) {
  ShownForm shown;
  auto* box = Control<zirkulon::LongTextBox>(shown.form, text_box);
  QGuiApplication::clipboard()->setText(QString(kLimit, u'7'));
  const long before = ResidentKiB();
  for (auto _ : state) {
    for (int paste = 0; paste < state.range(0); ++paste) PasteOverAll(box);
    shown.Press(zirkulon::Operator::kPlus);
  }
  state.counters["growth_KiB"] = static_cast<double>(ResidentKiB() - before);
}
BENCHMARK_CAPTURE(RepeatedPastes, display, "Readout")
    ->Arg(60)
    ->Arg(240)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(RepeatedPastes, search_box, "Sucheingabe")
    ->Arg(60)
    ->Arg(240)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // A line for each benchmark as it ends, also into a pipe or a file.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);  // also for the programs it starts
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
