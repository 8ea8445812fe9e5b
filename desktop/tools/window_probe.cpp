// Start-up as a person sees it: starts window programs one after another on
// the current X display and watches the screen, not the program's own
// clocks. For each run it records
//   - when the program's window is mapped,
//   - when the screen first shows it drawn: the strips across it show more
//     than one colour; a program whose frame is of one colour (the bare
//     window's) is drawn at its first look that is not black, once no look
//     with more colours follows for a few seconds. (A window that the X
//     server fills with a background colour when it maps it shows one
//     colour, too, before its first frame.)
//   - how many looks at the mapped window found it black, and how many found
//     it filled with one colour before it was drawn (the time from the map
//     to the first drawn look is also the probe's own delay),
//   - its resident memory once it rests (its processor time has stopped
//     growing), read from /proc.
// The programs take turns, run after run, so that a busy machine weighs on
// each alike; the table gives each program's median and range and, against
// the first program (the bare window), the ratio of times and the difference
// of memory.
//
//   window_probe [--runs N] name=program [name=program ...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Program {
    std::string name;
    std::string path;
};

struct Run {
    double mapped_ms = 0;
    double drawn_ms = 0;
    int black_looks = 0;
    int plain_looks = 0; // of one colour, not black, before the first drawn look
    double black_ms = 0; // from the map to the first drawn look
    double idle_rss_mib = 0;
    bool ok = false;
};

// The process's resident set in KiB and its processor time in clock ticks.
std::optional<long> status_kib(pid_t pid, const char* field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, length, field) == 0) return std::strtol(line.c_str() + length + 1, nullptr, 10);
    return std::nullopt;
}

std::optional<long> cpu_ticks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14) utime = std::strtol(field.c_str(), nullptr, 10);
        if (index == 15) stime = std::strtol(field.c_str(), nullptr, 10);
    }
    return utime + stime;
}

std::optional<pid_t> window_pid(Display* display, Window window) {
    static const Atom net_wm_pid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, net_wm_pid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) != Success ||
        !data)
        return std::nullopt;
    std::optional<pid_t> pid;
    if (type == XA_CARDINAL && format == 32 && count == 1) pid = static_cast<pid_t>(*reinterpret_cast<long*>(data));
    XFree(data);
    return pid;
}

// What three strips across the window (a quarter, half and three quarters
// down) show: mostly black, nearly all one colour, or more than that.
enum class Look { Failed, Black, Plain, Drawn };

Look look_at(Display* display, Window window, int width, int height) {
    int coloured = 0, total = 0;
    std::vector<unsigned long> pixels;
    for (const int y : {height / 4, height / 2, 3 * height / 4}) {
        XImage* image = XGetImage(display, window, 0, y, static_cast<unsigned>(width), 2, AllPlanes, ZPixmap);
        if (!image) return Look::Failed;
        for (int row = 0; row < 2; ++row)
            for (int x = 0; x < width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, row) & 0xffffff;
                coloured += pixel != 0;
                pixels.push_back(pixel);
                ++total;
            }
        XDestroyImage(image);
    }
    if (total == 0 || coloured * 2 <= total) return Look::Black;
    // The most frequent colour (by a majority vote, then a count).
    unsigned long candidate = 0;
    int votes = 0;
    for (const unsigned long pixel : pixels) {
        if (votes == 0) candidate = pixel;
        votes += pixel == candidate ? 1 : -1;
    }
    const auto most = std::count(pixels.begin(), pixels.end(), candidate);
    return most * 50 >= static_cast<long>(total) * 49 ? Look::Plain : Look::Drawn;
}

// How long a window of one colour is watched for a frame with more colours
// before its first look that is not black counts as its first frame.
constexpr double plain_frame_ms = 3000;

int ignore_errors(Display*, XErrorEvent*) { return 0; }

Run probe(Display* display, const Program& program) {
    Run run;
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0) return run;

    // The map of the program's own window.
    Window window = None;
    while (window == None && ms_since(start) < 30000) {
        if (!XPending(display)) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            if (waitpid(pid, nullptr, WNOHANG) == pid) return run;
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify || event.xmap.override_redirect) continue;
        if (window_pid(display, event.xmap.window) == pid) window = event.xmap.window;
    }
    run.mapped_ms = ms_since(start);
    if (window == None) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return run;
    }

    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    double first_plain_ms = -1;
    while (ms_since(start) < 30000) {
        const Look look = look_at(display, window, attributes.width, attributes.height);
        const double now = ms_since(start);
        if (look == Look::Drawn) {
            run.drawn_ms = now;
            run.ok = true;
            break;
        }
        if (look == Look::Black) ++run.black_looks;
        if (look == Look::Plain) {
            if (first_plain_ms < 0) first_plain_ms = now;
            ++run.plain_looks;
        }
        if (first_plain_ms >= 0 && now - first_plain_ms > plain_frame_ms) {
            // A frame of one colour: drawn when it first showed.
            run.drawn_ms = first_plain_ms;
            run.plain_looks = 0;
            run.ok = true;
            break;
        }
    }
    run.black_ms = run.drawn_ms - run.mapped_ms;

    // At rest: at least two seconds after the first frame, then until a
    // second passes with no processor time spent (at most 30 s).
    if (run.ok) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        std::optional<long> before = cpu_ticks(pid);
        for (int second = 0; second < 30; ++second) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const std::optional<long> now = cpu_ticks(pid);
            if (!now || now == before) break;
            before = now;
        }
        if (const auto rss = status_kib(pid, "VmRSS:")) run.idle_rss_mib = static_cast<double>(*rss) / 1024.0;
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSelectInput(display, root, NoEventMask);
    XSync(display, True);
    return run;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 5;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
            programs.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
        } else {
            std::fprintf(stderr, "usage: window_probe [--runs N] name=program [name=program ...]\n");
            return 2;
        }
    }
    if (programs.empty()) {
        std::fprintf(stderr, "usage: window_probe [--runs N] name=program [name=program ...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_probe: no X display\n");
        return 1;
    }
    XSetErrorHandler(ignore_errors);

    std::vector<std::vector<Run>> results(programs.size());
    for (int round = 0; round < runs; ++round) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const Run run = probe(display, programs[p]);
            results[p].push_back(run);
            std::printf("run %d %-10s mapped %7.1f ms  drawn %7.1f ms (%6.1f ms after the map)  looks black %4d, "
                        "of one colour %4d  idle RSS %6.1f MiB%s\n",
                        round + 1, programs[p].name.c_str(), run.mapped_ms, run.drawn_ms, run.black_ms, run.black_looks,
                        run.plain_looks, run.idle_rss_mib, run.ok ? "" : "  FAILED");
            std::fflush(stdout);
        }
    }

    std::printf("\n%-10s %26s %8s %18s %18s %26s %10s\n", "program", "first drawn frame, ms", "x bare",
                "black looks, max", "one colour, max", "idle RSS, MiB", "- bare");
    double bare_drawn = 0, bare_rss = 0;
    for (std::size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> drawn, rss;
        int black = 0, plain = 0;
        for (const Run& run : results[p]) {
            if (!run.ok) continue;
            drawn.push_back(run.drawn_ms);
            black = std::max(black, run.black_looks);
            plain = std::max(plain, run.plain_looks);
            rss.push_back(run.idle_rss_mib);
        }
        if (drawn.empty()) {
            std::printf("%-10s no run drew its window\n", programs[p].name.c_str());
            continue;
        }
        const auto [dmin, dmax] = std::minmax_element(drawn.begin(), drawn.end());
        const auto [rmin, rmax] = std::minmax_element(rss.begin(), rss.end());
        if (p == 0) bare_drawn = median(drawn), bare_rss = median(rss);
        std::printf("%-10s %12.0f (%5.0f-%5.0f) %8.2f %18d %18d %12.1f (%5.1f-%5.1f) %+10.1f\n",
                    programs[p].name.c_str(), median(drawn), *dmin, *dmax, median(drawn) / bare_drawn, black, plain,
                    median(rss), *rmin, *rmax, median(rss) - bare_rss);
        // The same against the bare window of each turn, whose machine was
        // the most alike.
        std::vector<double> ratios;
        for (std::size_t round = 0; p > 0 && round < results[p].size(); ++round)
            if (results[p][round].ok && results[0][round].ok)
                ratios.push_back(results[p][round].drawn_ms / results[0][round].drawn_ms);
        if (!ratios.empty()) {
            const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
            std::printf("%-10s first drawn frame against the bare window of the same turn: x %.2f (%.2f-%.2f)\n", "",
                        median(ratios), *low, *high);
        }
    }
    XCloseDisplay(display);
    return 0;
}
