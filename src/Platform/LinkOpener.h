#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

/// Opens web links in the player's browser by starting a program with the link as its one argument, never through
/// a shell, so nothing in a link can run as a command. Only http and https links are opened.
class LinkOpener {
public:
    /// program is looked up on the PATH unless it holds a slash.
    explicit LinkOpener(std::string program = "xdg-open");
    /// Finished programs are collected; programs still running are left to end on their own.
    ~LinkOpener();
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    /// An http or https link with a host and no spaces or control characters.
    static bool IsWebLink(std::string_view url);

    /// Starts the program for the link; false, with an error logged, for a link that is not a web link or when the
    /// program cannot start. It does not wait for the browser.
    bool Open(std::string_view url);
    /// Waits until every program started has ended.
    void WaitAll();

private:
    void CollectFinished();

    std::string _program;
    std::vector<pid_t> _running;
};
