// SPDX-License-Identifier: MIT
// Where the window's start-up time goes: the program's start-up steps with the
// costly parts of the window done one by one beforehand, each timed from main
// entry while it is still cold, then the window itself and its first frame.
//
//   lexicram_startup_phases      (prints one line of phase times in ms)
//
// The time before main (loading and relocating the shared libraries) is the
// driver's spawn-to-exit time minus this program's "total".

#include "app/ApplicationSetup.h"
#include "app/Unit1.h"
#include "app/dialogs/FileDialogs.h"
#include "app/sound/Cues.h"
#include "bench/startup/FirstPaintExit.h"
#include "chart/Chart.h"

#include <QApplication>
#include <QFileDialog>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

class TPhaseLog {
public:
    TPhaseLog() : start_(TClock::now()), last_(start_) {}

    void Mark(const char* phase) {
        const TClock::time_point now = TClock::now();
        phases_.push_back({phase, Ms(now - last_)});
        last_ = now;
    }

    void Print() const {
        for (const auto& [phase, ms] : phases_)
            std::printf("%s %.1f  ", phase.c_str(), ms);
        std::printf("total %.1f\n", Ms(last_ - start_));
    }

private:
    static double Ms(TClock::duration elapsed) {
        return std::chrono::duration<double, std::milli>(elapsed).count();
    }

    TClock::time_point start_;
    TClock::time_point last_;
    std::vector<std::pair<std::string, double>> phases_;
};

} // namespace

int main(int argc, char* argv[]) {
    TPhaseLog log;
    QApplication application(argc, argv);
    log.Mark("application");
    SetUpApplication();
    log.Mark("settings");

    // What FormCreate does first: the start cue, through the real player.
    PlayCue(Cue::Start, SND_ASYNC);
    log.Mark("first-cue");
    QWidget scratch;
    CreateOpenDialog(&scratch);
    CreateSaveDialog(&scratch);
    log.Mark("file-dialogs");
    new TChart(&scratch);
    log.Mark("chart");

    TForm1 window;
    Form1 = &window;
    log.Mark("window-rest");
    ExitOnFirstPaint(&window, [&log] {
        log.Mark("first-paint");
        log.Print();
    });
    window.show();
    return application.exec();
}
