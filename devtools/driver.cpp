#include "devtools/driver.h"
#include "devtools/action_info.h"
#include "devtools/wait.h"

#include <unistd.h>
#include <QAccessible>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <cstdio>
#include <utility>

#include "devtools/inspect.h"

namespace devtools {

using namespace platform;
using namespace platform::qt;

namespace {

// A null element gives an empty object. alive() is asked before active() and shown(), so an
// element that is gone reports false for both, and only a live text item gets a "text".
QJsonObject elementJson(const Element* element) {
    if (element == nullptr) return {};
    QJsonObject out{{"active", element->alive() && element->active()},
                    {"shown", element->alive() && element->shown()}};
    if (const auto* item = dynamic_cast<const ItemElement*>(element);
        item && item->alive() && ItemElement::isText(item->item())) {
        out.insert("text", QString::fromStdString(item->text()));
    }
    return out;
}

// An array field keeps a null for each missing element, so positions in the list match those in
// the field. A field of another kind is described by its first element alone, and is null if it
// has none.
QJsonValue fieldJson(const FieldInfo& field, const std::optional<FieldValue>& value) {
    if (!value) return QJsonValue::Null;
    if (field.kind == FieldKind::ViewArray) {
        QJsonArray list;
        for (const Element* element : value->elements) {
            list.append(element ? QJsonValue(elementJson(element)) : QJsonValue::Null);
        }
        return list;
    }
    if (value->elements.empty() || value->elements.front() == nullptr) return QJsonValue::Null;
    return elementJson(value->elements.front());
}

// Longer waits than a day are a typing slip; they would also overflow the timer.
constexpr double kLongestWaitSeconds = 24 * 60 * 60;

}  // namespace

// Keeps a reference to the session, which must therefore outlive the driver. The connection has
// the driver as its context, so Qt drops it when the driver is destroyed.
Driver::Driver(Session& session) : session_(session) {
    // Where the phone's back key would close the app, the driver notes it and stays.
    connect(&session_.backKeys(), &BackKeys::leaveRequested, this, [this] { leftApp_ = true; });
    // Read scenes as a screen reader does: with accessibility on, every text built from
    // now on has its accessible role and name, as on a phone with a screen reader.
    QAccessible::setActive(true);
}

// A failure carries only "ok" and "error". A success also carries the scene and build count as
// they are at this moment, so a command that changes the scene calls this after its work; a client
// can compare "builds" between answers to see whether the scene was rebuilt.
QJsonObject Driver::answer(bool ok, const QString& error) {
    QJsonObject out{{"ok", ok}};
    if (!ok) {
        out.insert("error", error);
        return out;
    }
    SceneHost& host = session_.host();
    out.insert("scene", host.hasScene() ? QJsonValue(host.sceneName()) : QJsonValue::Null);
    out.insert("builds", host.builds());
    return out;
}

QJsonArray Driver::controlsJson() {
    session_.host().settle();
    QJsonArray list;
    const auto controls = session_.host().controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        TapControl* control = controls[i];
        QJsonObject entry{{"id", static_cast<int>(i)}, {"shown", control->isVisible()}};
        const QJsonObject accessible = accessibleJson(control);
        for (auto it = accessible.begin(); it != accessible.end(); ++it)
            entry.insert(it.key(), it.value());
        const ActionInfo action =
            control->action() ? describe(*control->action(), session_.host()) : ActionInfo{};
        entry.insert("controller", action.controller.isEmpty() ? QJsonValue(QJsonValue::Null)
                                                               : QJsonValue(action.controller));
        entry.insert("operation", action.operation);
        for (auto it = action.state.begin(); it != action.state.end(); ++it)
            entry.insert(it.key(), it.value());
        list.append(entry);
    }
    return list;
}

// The running scene's controllers. Fields are an array, so that they keep their
// class's declaration order.
QJsonArray Driver::stateJson() {
    QJsonArray controllers;
    for (const auto& bound : session_.host().controllers()) {
        QJsonArray fields;
        // A controller without a class is listed with no fields. With one, bound.fields is read by
        // the same index as cls->fields, so it has to be at least as long.
        if (bound.cls) {
            for (std::size_t i = 0; i < bound.cls->fields.size(); ++i) {
                const FieldInfo& field = bound.cls->fields[i];
                fields.append(QJsonObject{{"name", QString::fromStdString(field.name)},
                                          {"value", fieldJson(field, bound.fields[i])}});
            }
        }
        controllers.append(
            QJsonObject{{"class", bound.declaration ? bound.declaration->className() : QString()},
                        {"fields", fields}});
    }
    return controllers;
}

// The control that has keyboard focus: its index in "controls", or null.
QJsonValue Driver::focusJson() {
    // Counts through the same list as controlsJson, so the number can be given straight to tap.
    const auto controls = session_.host().controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i]->hasActiveFocus()) return static_cast<int>(i);
    }
    return QJsonValue::Null;
}

QJsonObject Driver::start(const QString&) {
    session_.start();
    // Success is judged by whether a scene is running after the start.
    return session_.host().hasScene() ? answer(true) : answer(false, session_.host().lastError());
}

QJsonObject Driver::scenes(const QString&) {
    QJsonObject out = answer(true);
    out.insert("catalogue", QJsonArray::fromStringList(session_.directory().catalogue));
    return out;
}

QJsonObject Driver::open(const QString& name) {
    if (name.isEmpty()) return answer(false, "open needs a scene name");
    if (!session_.requestOpen(name)) return answer(false, "no scene named " + name);
    return answer(true);
}

QJsonObject Driver::load(const QString& path) {
    if (path.isEmpty()) return answer(false, "load needs a path");
    if (path.contains(QChar(0))) return answer(false, "a path cannot hold a NUL character");
    if (!session_.host().load(path)) return answer(false, session_.host().lastError());
    QJsonObject out = answer(true);
    // Built, with what is wrong in it named.
    out.insert("problems", QJsonArray::fromStringList(session_.host().bindingProblems()));
    return out;
}

QJsonObject Driver::call(const QString& argument) {
    // Runs of spaces count as one separator, so extra blanks between the class and the operation
    // do no harm; a third word is refused.
    const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() != 2) return answer(false, "call needs a class and an operation");
    if (!session_.host().invoke(words[0], words[1]))
        return answer(false, "no controller " + words[0] + " with operation " + words[1]);
    // A scene switch that the operation asked for is carried out here, so that the answer names
    // the scene it led to.
    session_.host().performPendingSwitch();
    return answer(true);
}

QJsonObject Driver::controls(const QString&) {
    QJsonObject out = answer(true);
    out.insert("controls", controlsJson());
    return out;
}

QJsonObject Driver::tap(const QString& argument) {
    SceneHost& host = session_.host();
    bool isNumber = false;
    const int id = argument.toInt(&isNumber);
    const auto controls = host.controls();
    // The range is checked before the list is indexed: with five controls, ids 0 to 4 pass. Text
    // that is not a whole number, or no text, leaves isNumber false and is refused in the same
    // way.
    if (!isNumber || id < 0 || id >= static_cast<int>(controls.size()))
        return answer(false, "no control " + argument);
    host.settle();
    TapControl* control = controls[static_cast<std::size_t>(id)];
    if (!control->isVisible()) return answer(false, "control " + argument + " is not shown");
    if (!session_.tap(control)) return answer(false, "control " + argument + " is off the window");
    return answer(true);
}

QJsonObject Driver::texts(const QString&) {
    QJsonObject out = answer(true);
    out.insert("texts", shownTextsJson(session_));
    return out;
}

QJsonObject Driver::state(const QString&) {
    QJsonObject out = answer(true);
    out.insert("controllers", stateJson());
    return out;
}

// Takes fractions, so "wait 1.5" lasts a second and a half. The limit is 24 * 60 * 60 = 86400
// seconds: that value passes, 86401 does not.
QJsonObject Driver::wait(const QString& argument) {
    bool isNumber = false;
    const double seconds = argument.toDouble(&isNumber);
    // !(x <= max) also turns away NaN.
    if (!isNumber || seconds < 0 || !(seconds <= kLongestWaitSeconds))
        return answer(false, "wait needs a number of seconds, at most a day");
    waitSeconds(session_, seconds);
    return answer(true);
}

QJsonObject Driver::shot(const QString& path) {
    if (path.isEmpty()) return answer(false, "shot needs a path");
    // The file system would take the path only up to the NUL.
    if (path.contains(QChar(0))) return answer(false, "a path cannot hold a NUL character");
    // Encoded in memory first, then written and checked here: Qt's PNG writer leaks
    // its buffers when the device fails under it (a full disk, say).
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!session_.grab().save(&buffer, "PNG")) return answer(false, "cannot render " + path);
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(png) == png.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        return answer(false, "cannot write " + path);
    return answer(true);
}

QJsonObject Driver::key(const QString& name) {
    // Names are matched exactly, so "tab" is not "Tab". Backtab carries Shift, as it does when
    // Shift+Tab is pressed on a keyboard.
    static const QHash<QString, std::pair<int, Qt::KeyboardModifiers>> keys{
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
        {"Backtab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Return", {Qt::Key_Return, Qt::NoModifier}},
        {"Space", {Qt::Key_Space, Qt::NoModifier}},
        {"Escape", {Qt::Key_Escape, Qt::NoModifier}},
        {"Back", {Qt::Key_Back, Qt::NoModifier}},
        {"Left", {Qt::Key_Left, Qt::NoModifier}},
        {"Right", {Qt::Key_Right, Qt::NoModifier}},
        {"Plus", {Qt::Key_Plus, Qt::NoModifier}},
        {"Minus", {Qt::Key_Minus, Qt::NoModifier}}};
    const auto key = keys.constFind(name);
    if (key == keys.constEnd()) return answer(false, "no key named " + name);
    // Cleared before the key is sent, so that "left" speaks of this key and not of an earlier one;
    // the constructor's connection sets it when the key asks to leave.
    leftApp_ = false;
    session_.pressKey(key->first, key->second);
    QJsonObject out = answer(true);
    out.insert("focus", focusJson());
    // The phone's back key, as the back command says it: the app would close here.
    if (key->first == Qt::Key_Back) out.insert("left", leftApp_);
    return out;
}

QJsonObject Driver::type(const QString& text) {
    // Qt keeps QQuickTextInput private, so the field is recognised by class name, which matches
    // derived types too.
    QQuickItem* field = session_.window().activeFocusItem();
    if (field == nullptr || !field->inherits("QQuickTextInput"))
        return answer(false, "no text field has focus");
    // A key a character, as a keyboard types it.
    for (char32_t c : text.toUcs4()) {
        // Going by code points keeps a character outside the basic plane whole: an emoji of two
        // UTF-16 units is one press, not two halves. The key code is unknown, so the field goes by
        // the event's text.
        const QString character = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(&session_.window(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(&session_.window(), &release);
    }
    session_.host().settle();
    QJsonObject out = answer(true);
    // Reads the text back from the field, so the answer shows what the field holds now, including
    // what was there before.
    out.insert("text", field->property("text").toString());
    return out;
}

QJsonObject Driver::back(const QString&) {
    // Asks the back handler directly, without a key event. It returns true where the app stays
    // open, hence the negation in "left".
    const bool stays = session_.backKeys().back();
    session_.host().performPendingSwitch();
    QJsonObject out = answer(true);
    out.insert("left", !stays);
    return out;
}

QJsonObject Driver::quit(const QString&) {
    quit_ = true;
    return answer(true);
}

QByteArray Driver::handle(const QString& line) {
    using Command = QJsonObject (Driver::*)(const QString& argument);
    static const QHash<QString, Command> commands{
        {"start", &Driver::start}, {"scenes", &Driver::scenes}, {"open", &Driver::open},
        {"load", &Driver::load},   {"call", &Driver::call},     {"controls", &Driver::controls},
        {"tap", &Driver::tap},     {"texts", &Driver::texts},   {"state", &Driver::state},
        {"wait", &Driver::wait},   {"shot", &Driver::shot},     {"key", &Driver::key},
        {"back", &Driver::back},   {"quit", &Driver::quit},     {"type", &Driver::type},
    };
    // The command is the line's first word. Its argument is the rest of the line after
    // the one white space character that ends the word: `type` takes it as it stands
    // (so "type  a" types " a"), the other commands without white space around it.
    qsizetype begin = 0;
    while (begin < line.size() && line[begin].isSpace()) ++begin;
    qsizetype end = begin;
    while (end < line.size() && !line[end].isSpace()) ++end;
    const QString command = line.mid(begin, end - begin);
    const QString rest = end < line.size() ? line.mid(end + 1) : QString();
    const auto found = commands.constFind(command);
    const QJsonObject out =
        command.isEmpty()                ? answer(false, "empty command")
        : found == commands.constEnd()   ? answer(false, "unknown command: " + command)
        : found.value() == &Driver::type ? type(rest)
                                         : (this->*found.value())(rest.trimmed());
    return QJsonDocument(out).toJson(QJsonDocument::Compact);
}

void Driver::serveStandardInput() {
    // Owned by the driver through its QObject parent. Input is read only once the application's
    // event loop runs.
    notifier_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &Driver::readInput);
}

void Driver::answerLine(const QByteArray& line) {
    const QByteArray json = handle(QString::fromUtf8(line));
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Driver::readInput() {
    // A command that lets real time pass runs a nested event loop: keep further
    // input out until this one has been answered.
    notifier_->setEnabled(false);
    char buffer[4096];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) {
        // The input's last line, where it ends without a line break, is answered too.
        if (!pending_.isEmpty()) answerLine(std::exchange(pending_, {}));
        QCoreApplication::quit();
        return;
    }
    pending_.append(buffer, count);
    qsizetype newline;
    while (!quit_ && (newline = pending_.indexOf('\n')) >= 0) {
        const QByteArray line = pending_.left(newline);
        pending_.remove(0, newline + 1);
        answerLine(line);
    }
    if (quit_) {
        QCoreApplication::quit();
        return;
    }
    notifier_->setEnabled(true);
}

}  // namespace devtools
