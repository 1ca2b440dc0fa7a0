#include "app/bench_hook.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaintReporter : public QObject {
public:
    FirstPaintReporter(QWidget* window, qint64 startNs, QObject* parent)
        : QObject(parent), m_window(window), m_startNs(startNs) {}

    bool eventFilter(QObject*, QEvent* event) override {
        // Report once the paint has been handled and flushed to the screen: on the next turn of the loop.
        if (event->type() == QEvent::Paint && !m_reported) {
            m_reported = true;
            QTimer::singleShot(0, this, &FirstPaintReporter::report);
        }
        return false;
    }

private:
    void report() const {
        // steady_clock is the monotonic clock the runner reads.
        const qint64 nowNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
        std::printf("NODRIX_SHOWN ms=%.1f caption=%s\n", double(nowNs - m_startNs) / 1e6,
                    m_window->windowTitle().toUtf8().constData());
        std::fflush(stdout);
        std::_Exit(0); // no teardown: the measurement ends here
    }

    QWidget* m_window;
    qint64 m_startNs;
    bool m_reported = false;
};

} // namespace

void installBenchHook(QWidget* window, QWidget* painted) {
    bool ok = false;
    const qint64 startNs = qEnvironmentVariable("NODRIX_BENCH_T0").toLongLong(&ok);
    if (!ok)
        return;
    painted->installEventFilter(new FirstPaintReporter(window, startNs, painted));
}
