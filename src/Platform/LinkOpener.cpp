/*
 * Checks that a link is a plain web link and starts the configured program with it, without
 * waiting for that program. The process ids of started programs are kept until they are collected,
 * which happens at each Open, in WaitAll and on destruction.
 */
#include "Platform/LinkOpener.h"

#include "Engine/System/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// Only text is folded to lower case, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? char(b - 'A' + 'a') : b);
           });
}

} // namespace

LinkOpener::LinkOpener(std::string program) : _program(std::move(program)) {}

LinkOpener::~LinkOpener() {
    CollectFinished();
}

bool LinkOpener::IsWebLink(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
        return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes above 0x7F would be negative and pass for control characters
        // without this cast.
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

bool LinkOpener::Open(std::string_view url) {
    CollectFinished();
    if (!IsWebLink(url)) {
        Log::Error("refused to open {:?}: only http and https links are opened", url);
        return false;
    }
    std::string link(url);
    // The argument list takes writable, null-terminated strings, which a string_view does not
    // give, hence the copy in link.
    std::vector<char*> argv{_program.data(), link.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so errno is not read.
    int failure = ::posix_spawnp(&child, _program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failure != 0) {
        Log::Error("cannot open {}: {} did not start ({})", link, _program, std::strerror(failure));
        return false;
    }
    _running.push_back(child);
    Log::Info("opened {} with {}", link, _program);
    return true;
}

void LinkOpener::WaitAll() {
    // A signal can interrupt the wait, so it is repeated until the child is collected or waitpid
    // fails for another reason.
    for (pid_t child : _running)
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    _running.clear();
}

void LinkOpener::CollectFinished() {
    // With WNOHANG, 0 means still running, and only those ids stay. An ended child gives its id
    // and an unknown one gives -1; both are dropped.
    std::erase_if(_running, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}
