/*
 * Runs ngspice on a circuit deck in a temporary folder and brings back its measurements and, if
 * wanted, its waveforms. RunNgspice writes the deck, starts the child with its output sent to
 * files, polls until it ends or the time limit passes, and then reads the files. Each failure is
 * told in the error text of the run, which callers must look at before they use the figures. The
 * folder object has to live until the last file is read, since its destructor deletes them.
 * WriteFileAtomically also stands on its own for other callers.
 */
#include "ngspice_runner.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "quoted_argument.h"

// POSIX leaves this declaration to the program; the child is started with the same environment.
extern char** environ;

namespace {

constexpr double kDefaultSeconds = 60;

std::string Why(int error) { return std::strerror(error); }

// A variable that is set but empty counts as not set. The bare default name is looked up along
// PATH by posix_spawnp.
std::string Program() {
    const char* program = std::getenv("MIC3201CALC_NGSPICE");
    return program && *program ? program : "ngspice";
}

double TimeLimit() {
    const char* text = std::getenv("MIC3201CALC_NGSPICE_SECONDS");
    double seconds = 0;
    // from_chars reads the leading number whatever the locale, so 90s counts as 90. Zero, a
    // negative number, NaN or a text that is no number falls through to the default.
    if (text && std::from_chars(text, text + std::strlen(text), seconds).ec == std::errc() && seconds > 0)
        return seconds;
    return kDefaultSeconds;
}

// A folder of our own, removed with what the child left in it.
class TTempFolder {
public:
    TTempFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/mic3201calc-sim-XXXXXX";
        // mkdtemp writes the name it chose over the X's in pattern. path_ is set only when that
        // worked, so an empty path_ marks the failure here, in the destructor and in RunNgspice.
        if (mkdtemp(pattern.data())) path_ = pattern;
        else error_ = Why(errno);
    }
    ~TTempFolder() {
        if (path_.empty()) return;
        // rmdir removes only an empty folder, so a file that a run newly leaves here must be added
        // to this list, or the folder stays behind.
        for (const char* file : {"deck.cir", "wave.ctl", "out.txt", "err.txt", "wave.raw"}) unlink((path_ + "/" + file).c_str());
        rmdir(path_.c_str());
    }
    const std::string& Path() const { return path_; }
    const std::string& Error() const { return error_; }

private:
    std::string path_, error_;
};

// A file that is missing gives an empty text, the same as an empty file; callers see the
// difference only by what they then fail to find.
std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// "name                =  7.052180e-01 from=..." and "name = 4.97526e+05".
void ReadMeasures(const std::string& out, std::map<std::string, double>& measures) {
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0) continue;
        std::string_view name(line.data(), equals);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        // A measurement's name is one word, so prose with an equals sign, such as a line on the
        // total time, is passed over.
        if (name.empty() || name.find_first_of(" \t") != std::string_view::npos) continue;
        std::string_view rest(line.data() + equals + 1, line.size() - equals - 1);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        // The number must end at a blank or at the end of the line: "7.05e-01 from=" is taken,
        // while "5V" or the word "failed" gives no entry.
        if (error != std::errc() || (end != rest.data() + rest.size() && *end != ' ')) continue;
        // emplace keeps the first value when a name comes twice.
        measures.emplace(std::string(name), value);
    }
}

// The last line of ngspice's complaints that says something.
std::string LastErrorLine(const std::string& err, const std::string& out) {
    // The error output is searched first and the normal output only if nothing was found there.
    // Leaving out the first letter matches both Error and error.
    for (const std::string* text : {&err, &out}) {
        std::istringstream lines(*text);
        std::string found;
        for (std::string line; std::getline(lines, line);)
            if (line.find("rror") != std::string::npos) found = line;
        if (!found.empty()) return QuotedArgument(found);
    }
    return {};
}

// ngspice's binary raw file: a text header naming the variables and the
// number of points, then "Binary:" and each point's doubles in turn.
bool ReadWaveforms(const std::string& raw, TSimulationRun& run) {
    const std::size_t binary = raw.find("\nBinary:\n");
    if (binary == std::string::npos) return false;
    std::istringstream header(raw.substr(0, binary));
    std::size_t variables = 0, points = 0;
    int time = -1, lx = -1, led = -1;
    bool listing = false;
    for (std::string line; std::getline(header, line);) {
        // Reads the number after a label of the given length, 14 characters for "No. Variables:"
        // and 11 for "No. Points:". If there is none, the value stays 0.
        const auto count = [&](std::size_t from, std::size_t& value) {
            std::string_view text(line);
            text.remove_prefix(from);
            while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
            std::from_chars(text.data(), text.data() + text.size(), value);
        };
        if (line.starts_with("No. Variables:")) count(14, variables);
        else if (line.starts_with("No. Points:")) count(11, points);
        else if (line.starts_with("Variables:")) listing = true;
        else if (listing) {
            std::istringstream fields(line);
            int index = -1;
            std::string name;
            // Each listed line starts with the variable's index and name; the index is also its
            // place among the doubles of a point.
            fields >> index >> name;
            if (name == "time") time = index;
            else if (name == "v(lx)") lx = index;
            else if (name == "i(vled)") led = index;
        }
    }
    // Without this check a header that names no variables would lead to a division by zero below.
    if (variables == 0 || time < 0 || lx < 0 || led < 0) return false;
    const char* data = raw.data() + binary + 9;
    // The 9 is the length of the marker with its two line breaks. Only whole points count: with
    // three variables a point takes 24 bytes, so 250 bytes hold 10 points, and a file cut short is
    // read up to there whatever its header says.
    const std::size_t available = (raw.size() - binary - 9) / (variables * sizeof(double));
    points = std::min(points, available);
    const auto at = [&](std::size_t point, int variable) {
        double value;
        // The doubles start wherever the header text ends, so they may not be aligned; memcpy
        // reads them all the same. With three variables, variable 1 of point 2 lies at byte (2 * 3
        // + 1) * 8 = 56.
        std::memcpy(&value, data + (point * variables + static_cast<std::size_t>(variable)) * sizeof(double),
                    sizeof value);
        return value;
    };
    for (std::size_t i = 0; i < points; ++i) {
        run.time.push_back(at(i, time));
        run.lx.push_back(at(i, lx));
        run.ledCurrent.push_back(at(i, led));
    }
    return points > 0;
}

}  // namespace

TSimulationRun RunNgspice(const std::string& deck, bool waveforms) {
    TSimulationRun run;
    const TTempFolder folder;
    if (folder.Path().empty()) {
        run.error = "cannot make a temporary folder for ngspice: " + folder.Error();
        return run;
    }
    if (const std::string error = WriteFileAtomically(folder.Path() + "/deck.cir", deck); !error.empty()) {
        run.error = error;
        return run;
    }
    const std::string program = Program();
    // Batch mode measures but writes no raw file beside its measurements
    // (-b with -r drops the .meas lines): for the waveforms a control
    // section, read after the deck, runs it, writes the two waveforms and quits.
    std::vector<std::string> args{program, "-b", "deck.cir"};
    if (waveforms) {
        const std::string control =
            ".control\nset noaskquit\nrun\nwrite wave.raw v(lx) i(vled)\nquit\n.endc\n.end\n";
        if (const std::string error = WriteFileAtomically(folder.Path() + "/wave.ctl", control); !error.empty()) {
            run.error = error;
            return run;
        }
        args = {program, "deck.cir", "wave.ctl"};
    }
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change from here until the child is
    // started.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order they are added: the change of folder comes first, so that
    // out.txt and err.txt are made inside it.
    posix_spawn_file_actions_addchdir_np(&actions, folder.Path().c_str());
    // With no input to read, a question from ngspice meets the end of the file instead of waiting
    // for the user.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Files rather than pipes: the loop below only polls, and a full pipe that nobody empties
    // would stop the child.
    posix_spawn_file_actions_addopen(&actions, 1, "out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A group of its own, so that a kill reaches whatever it started.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a group numbered like the child itself, which is what the kill with -child
    // relies on.
    posix_spawnattr_setpgroup(&attributes, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) {
        // posix_spawnp returns the error number itself, so errno is not asked here.
        run.error = spawned == ENOENT
                        ? "ngspice not found: install it with 'sudo apt-get install ngspice'"
                        : "cannot start " + QuotedArgument(program) + ": " + Why(spawned);
        return run;
    }

    const double limit = TimeLimit();
    int status = 0;
    for (;;) {
        // With WNOHANG the call returns 0 while the child still runs. An interrupted call is not
        // an error either: the loop goes on to the time check and asks again.
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (done < 0 && errno != EINTR) {
            run.error = "lost ngspice: " + Why(errno);
            return run;
        }
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        if (spent.count() > limit) {
            kill(-child, SIGKILL);
            // The killed child must still be waited for, or it would stay as a zombie for as long
            // as this program runs.
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            std::ostringstream why;
            why << "ngspice did not finish within " << limit << " s and was stopped";
            run.error = why.str();
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string out = ReadAll(folder.Path() + "/out.txt");
    const std::string err = ReadAll(folder.Path() + "/err.txt");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const std::string line = LastErrorLine(err, out);
        // 127 is the status with which a started child reports that the program could not be run,
        // for systems where posix_spawnp itself does not tell.
        run.error = WIFEXITED(status) && WEXITSTATUS(status) == 127
                        ? "ngspice not found: install it with 'sudo apt-get install ngspice'"
                        : "ngspice failed" + (line.empty() ? std::string() : ": " + line);
        return run;
    }
    ReadMeasures(out, run.measures);
    // The measurements read before this stay in the run even when the waveforms are missing and
    // error is set.
    if (waveforms && !ReadWaveforms(ReadAll(folder.Path() + "/wave.raw"), run))
        run.error = "ngspice wrote no waveforms to draw";
    return run;
}

// Returns an empty string when done, else the message. The temporary file lies beside its target,
// since rename replaces a file in one step only within one file system; until then a file already
// at path stays as it was.
std::string WriteFileAtomically(const std::string& path, const std::string& text) {
    const auto failed = [&](int error) { return "cannot write " + QuotedArgument(path) + ": " + Why(error); };
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return failed(errno);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        // A write may take only part of the text, hence the loop; one that takes nothing counts as
        // an input/output error, as the loop might otherwise never end.
        if (n <= 0) {
            // The error is saved before close and unlink, which may change errno.
            const int error = n < 0 ? errno : EIO;
            close(fd);
            unlink(temporary.c_str());
            return failed(error);
        }
        written += static_cast<std::size_t>(n);
    }
    // The file a reader finds is the whole deck: on the disk before the rename.
    const mode_t mask = umask(0);
    // The mask can only be read by setting it, so it is put back at once.
    umask(mask);
    // mkstemp makes the file readable by its owner only; this gives it the rights of an ordinary
    // new file, 0644 with a mask of 022.
    if (fchmod(fd, 0666 & ~mask) != 0 || fsync(fd) != 0) {
        const int error = errno;
        close(fd);
        unlink(temporary.c_str());
        return failed(error);
    }
    // If close reports an error, rename is not tried, and the target keeps its old content.
    if (close(fd) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        return failed(error);
    }
    return {};
}
