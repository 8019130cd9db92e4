#include "devtools/driver.h"
#include "devtools/stand_ins.h"

#include <unistd.h>
#include <QAccessible>
#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>

#include "devtools/inspect.h"

namespace devtools {

using namespace platform;
using namespace platform::qt;

namespace {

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

QByteArray jsonText(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Longer waits than a day are a typing slip; they would also overflow the timer.
constexpr double kLongestWaitSeconds = 24 * 60 * 60;

}  // namespace

Driver::Driver(Session& session) : session_(session) {
    // Read scenes as a screen reader does: with accessibility on, every text built from
    // now on has its accessible role and name, as on a phone with a screen reader.
    QAccessible::setActive(true);
}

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
            control->action() ? control->action()->describe(session_.host()) : ActionInfo{};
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
    const auto controls = session_.host().controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i]->hasActiveFocus()) return static_cast<int>(i);
    }
    return QJsonValue::Null;
}

QByteArray Driver::handle(const QString& line) {
    const QString trimmed = line.trimmed();
    const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
    const QString command = space < 0 ? trimmed : trimmed.left(space);
    const QString argument = space < 0 ? QString() : trimmed.mid(space + 1).trimmed();
    SceneHost& host = session_.host();

    if (command == "start") {
        session_.start();
        return jsonText(host.hasScene() ? answer(true) : answer(false, host.lastError()));
    }
    if (command == "scenes") {
        QJsonObject out = answer(true);
        out.insert("catalogue", QJsonArray::fromStringList(session_.directory().catalogue));
        return jsonText(out);
    }
    if (command == "open") {
        if (argument.isEmpty()) return jsonText(answer(false, "open needs a scene name"));
        if (!session_.requestOpen(argument))
            return jsonText(answer(false, "no scene named " + argument));
        return jsonText(answer(true));
    }
    if (command == "load") {
        if (argument.isEmpty()) return jsonText(answer(false, "load needs a path"));
        if (!host.load(argument)) return jsonText(answer(false, host.lastError()));
        return jsonText(answer(true));
    }
    if (command == "call") {
        const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() != 2)
            return jsonText(answer(false, "call needs a class and an operation"));
        if (!host.invoke(words[0], words[1])) {
            return jsonText(
                answer(false, "no controller " + words[0] + " with operation " + words[1]));
        }
        host.performPendingSwitch();
        return jsonText(answer(true));
    }
    if (command == "controls") {
        QJsonObject out = answer(true);
        out.insert("controls", controlsJson());
        return jsonText(out);
    }
    if (command == "tap") {
        bool isNumber = false;
        const int id = argument.toInt(&isNumber);
        const auto controls = host.controls();
        if (!isNumber || id < 0 || id >= static_cast<int>(controls.size())) {
            return jsonText(answer(false, "no control " + argument));
        }
        host.settle();
        if (!controls[static_cast<std::size_t>(id)]->isVisible()) {
            return jsonText(answer(false, "control " + argument + " is not shown"));
        }
        if (!session_.tap(controls[static_cast<std::size_t>(id)])) {
            return jsonText(answer(false, "control " + argument + " is off the window"));
        }
        return jsonText(answer(true));
    }
    if (command == "texts") {
        QJsonObject out = answer(true);
        out.insert("texts", shownTextsJson(session_));
        return jsonText(out);
    }
    if (command == "state") {
        QJsonObject out = answer(true);
        out.insert("controllers", stateJson());
        return jsonText(out);
    }
    if (command == "wait") {
        bool isNumber = false;
        const double seconds = argument.toDouble(&isNumber);
        // !(x <= max) also turns away NaN.
        if (!isNumber || seconds < 0 || !(seconds <= kLongestWaitSeconds)) {
            return jsonText(answer(false, "wait needs a number of seconds, at most a day"));
        }
        waitSeconds(session_, seconds);
        return jsonText(answer(true));
    }
    if (command == "shot") {
        if (argument.isEmpty()) return jsonText(answer(false, "shot needs a path"));
        if (!session_.grab().save(argument, "PNG"))
            return jsonText(answer(false, "cannot write " + argument));
        return jsonText(answer(true));
    }
    if (command == "key") {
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
        const auto key = keys.constFind(argument);
        if (key == keys.constEnd()) return jsonText(answer(false, "no key named " + argument));
        session_.pressKey(key->first, key->second);
        QJsonObject out = answer(true);
        out.insert("focus", focusJson());
        return jsonText(out);
    }
    if (command == "back") {
        const bool stays = session_.backKeys().back();
        host.performPendingSwitch();
        QJsonObject out = answer(true);
        out.insert("left", !stays);
        return jsonText(out);
    }
    if (command == "quit") {
        quit_ = true;
        return jsonText(answer(true));
    }
    return jsonText(answer(false, "unknown command: " + command));
}

void Driver::serveStandardInput() {
    notifier_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &Driver::readInput);
}

void Driver::readInput() {
    // A command that lets real time pass runs a nested event loop: keep further
    // input out until this one has been answered.
    notifier_->setEnabled(false);
    char buffer[4096];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) {
        QCoreApplication::quit();
        return;
    }
    pending_.append(buffer, count);
    qsizetype newline;
    while (!quit_ && (newline = pending_.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(pending_.left(newline));
        pending_.remove(0, newline + 1);
        if (line.trimmed().isEmpty()) continue;
        const QByteArray json = handle(line);
        std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if (quit_) {
        QCoreApplication::quit();
        return;
    }
    notifier_->setEnabled(true);
}

}  // namespace devtools
