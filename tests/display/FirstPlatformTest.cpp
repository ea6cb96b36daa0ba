// Which platform the toolkit tries first, as the game works it out before the toolkit starts: only
// where that is Wayland does the game ask the compositor anything.
#include "WaylandFrames.h"

#include <QByteArray>
#include <QList>
#include <QtTest>

#include <optional>
#include <utility>
#include <vector>

using namespace glintrow;

namespace {

// The variables that init saves and unsets before each case and cleanup restores after it, so a
// case sees only what its row sets.
const QList<QByteArray> kSessionVariables = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                                             "DISPLAY"};

} // namespace

class FirstPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void followsTheToolkitsOrder_data();
    void followsTheToolkitsOrder();

private:
    // Each variable's name with its value before the case, or nullopt where it was unset, so that
    // cleanup can tell an unset variable from an empty one.
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> m_saved;
};

void FirstPlatformTest::init()
{
    // Cleared first, or the records of an earlier case would pile up and cleanup would replay old
    // values.
    m_saved.clear();
    for (const QByteArray& name : kSessionVariables) {
        m_saved.emplace_back(name,
                             qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        // Unset after saving, so the row's environment starts from none of the four variables set.
        qunsetenv(name);
    }
}

void FirstPlatformTest::cleanup()
{
    // Puts each variable back as init found it, undoing the case's own qputenv calls even when the
    // comparison failed.
    for (const auto& [name, value] : m_saved) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
}

void FirstPlatformTest::followsTheToolkitsOrder_data()
{
    // The session's variables as "NAME=value" (an empty value is set, and counts as set), the
    // command line's arguments, and the platform tried first.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("first");

    // With no variable and no argument at all, X11 is expected.
    QTest::newRow("nothing") << QStringList{} << QStringList{} << "xcb";
    QTest::newRow("X11 session") << QStringList{"DISPLAY=:0", "XDG_SESSION_TYPE=x11"} << QStringList{}
                                 << "xcb";
    QTest::newRow("Wayland display beside X11")
        << QStringList{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0"} << QStringList{} << "wayland";
    QTest::newRow("empty Wayland display") << QStringList{"WAYLAND_DISPLAY="} << QStringList{} << "wayland";
    QTest::newRow("Wayland session without display name")
        << QStringList{"XDG_SESSION_TYPE=wayland"} << QStringList{} << "wayland";
    QTest::newRow("player chose X11")
        << QStringList{"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=wayland-0"} << QStringList{} << "xcb";
    QTest::newRow("list, Wayland first")
        << QStringList{"QT_QPA_PLATFORM=wayland;xcb"} << QStringList{} << "wayland";
    QTest::newRow("list, X11 first") << QStringList{"QT_QPA_PLATFORM=xcb;wayland",
                                                    "WAYLAND_DISPLAY=wayland-0"}
                                     << QStringList{} << "xcb";
    QTest::newRow("plugin arguments")
        << QStringList{"QT_QPA_PLATFORM=wayland:nothing"} << QStringList{} << "wayland";
    // The name is expected whole, not cut back to "wayland" as in the row above, where only the
    // part after the colon is dropped.
    QTest::newRow("the EGL plugin") << QStringList{"QT_QPA_PLATFORM=wayland-egl"} << QStringList{}
                                    << "wayland-egl";
    QTest::newRow("argument over the variable")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-0"}
        << QStringList{"-platform", "xcb"} << "xcb";
    QTest::newRow("double-dash argument")
        << QStringList{} << QStringList{"--platform", "wayland"} << "wayland";
    // With two -platform arguments the later one is expected to win: here xcb over wayland.
    QTest::newRow("last argument counts")
        << QStringList{} << QStringList{"-platform", "wayland", "-platform", "xcb"} << "xcb";
    // A trailing -platform with no value is expected to change nothing: the result is what
    // WAYLAND_DISPLAY alone gives.
    QTest::newRow("argument without its value")
        << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QStringList{"-platform"} << "wayland";
}

void FirstPlatformTest::followsTheToolkitsOrder()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, first);

    for (const QString& variable : environment) {
        // Splits at the first '=' only, so "WAYLAND_DISPLAY=" gives the name WAYLAND_DISPLAY and
        // an empty value.
        const qsizetype equals = variable.indexOf(u'=');
        qputenv(variable.left(equals).toLatin1(), variable.mid(equals + 1).toLocal8Bit());
    }
    // storage owns the argument bytes and argv only points into them, so storage must outlive the
    // call; the first entry stands in for the program name, as in a real argv.
    std::vector<QByteArray> storage{QByteArrayLiteral("glintrow")};
    for (const QString& argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    argv.reserve(storage.size() + 1);
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());
    // The final null pointer ends argv as main's does; argc is storage.size(), which leaves that
    // null out of the count.
    argv.push_back(nullptr);

    QCOMPARE(QString::fromStdString(firstPlatformTried(static_cast<int>(storage.size()), argv.data())),
             first);
}

// No application object is made, so no platform starts, as when the game works out the first
// platform.
QTEST_APPLESS_MAIN(FirstPlatformTest)

#include "FirstPlatformTest.moc"
