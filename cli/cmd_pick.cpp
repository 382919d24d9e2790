// pick: a colour from the screen, through the program's own picker
// (`pigmenta --pick` beside pmx), printed as `convert` prints it.
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "cli/pmx_command.h"
#include "cli/program_folder.h"
#include "output/TTemplate.h"
#include "picker/pick_history.h"
#include "picker/pick_options.h"

#if __has_include(<spawn.h>)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#define PM_HAVE_SPAWN 1
extern char** environ;
#endif

namespace pm::cli {

int RunConvert(Call&);

namespace {

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

struct PickResult {
    int status = 1;      // of the picker: 0 taken, 1 cancelled, 3 no colour could be had
    std::string colour;  // "#RRGGBB"
};

#ifdef PM_HAVE_SPAWN
// Runs the picker with its standard output on a pipe and reads its one line.
// With copying the picker may stay behind holding the clipboard; pmx does not
// wait for it then.
PickResult RunPicker(const std::string& program, bool copy) {
    int fds[2];
    if (::pipe(fds) != 0) throw Failure("cannot start the picker");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string a0 = program, a1 = "--pick", a2 = "--no-wait", a3 = "--no-copy";
    char* argv[] = {a0.data(), a1.data(), a2.data(), copy ? nullptr : a3.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        throw Failure("cannot start the picker " + program);
    }
    PickResult r;
    char c = 0;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') r.colour += c;
    ::close(fds[0]);
    if (copy && r.colour.size() == 7) {
        r.status = 0;
        return r;
    }
    int ws = 0;
    while (::waitpid(pid, &ws, 0) < 0) {}
    r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 3;
    return r;
}
#else
PickResult RunPicker(const std::string&, bool) { throw Failure("picking is not supported on this system"); }
#endif

}  // namespace

int RunPick(Call& call) {
    if (!HasDisplay()) return call.fail("no display to pick from (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    const ProgramFolder here = ExecutableFolder();
    if (here.path.empty()) return call.fail("cannot find the picker: " + here.error);
    call.err << "pmx: click a colour (arrow keys move, Enter takes, Escape cancels)" << std::endl;
    const PickResult r = RunPicker(here.path + "/pigmenta", call.has("--copy"));
    if (r.status == 1) return call.fail("picking cancelled");
    if (r.status != 0 || r.colour.size() != 7 || r.colour[0] != '#')
        return call.fail("no colour could be picked: no display or no desktop portal can give one");
    const std::string hex = r.colour.substr(1);
    if (const auto t = call.options.find("--template"); t != call.options.end()) {
        const auto picks = ParsePickHistory(hex);
        const std::string text = TTemplate::Expand(PixelLists(picks.at(0)), t->second);
        if (call.json)
            call.out << JsonDump({{"output", text}}) << '\n';
        else
            call.out << text << '\n';
        return kOk;
    }
    Call convert{
        call.in, call.out,  call.err, "convert",     {"hex", hex.substr(0, 2), hex.substr(2, 2), hex.substr(4, 2)},
        {},      call.json, call.dir, call.dir_error};
    return RunConvert(convert);
}

}  // namespace pm::cli
