#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <functional>

#include "platform/qt/session.h"

namespace devtools {

using platform::qt::Session;

// The automation driver: one command a line, one JSON object a line in answer.
class Driver : public QObject {
    Q_OBJECT

  public:
    explicit Driver(Session& session);

    // Answers one command line (any line, an empty one too) with one line of JSON. Sets
    // quitRequested() on "quit".
    QByteArray handle(const QString& line);
    bool quitRequested() const { return quit_; }

    // Serves standard input until "quit" or its end, then quits the application.
    void serveStandardInput();

    // The controls of the running scene, as "controls" lists them.
    QJsonArray controlsJson();
    // The running scene's controllers and their fields, as "state" lists them.
    QJsonArray stateJson();

  private:
    // The commands, each given the rest of its line.
    QJsonObject start(const QString&);
    QJsonObject scenes(const QString&);
    QJsonObject open(const QString& name);
    QJsonObject load(const QString& path);
    QJsonObject call(const QString& argument);
    QJsonObject controls(const QString&);
    QJsonObject tap(const QString& argument);
    QJsonObject texts(const QString&);
    QJsonObject state(const QString&);
    QJsonObject wait(const QString& argument);
    QJsonObject shot(const QString& path);
    QJsonObject key(const QString& name);
    // Types the text, as it stands, into the focused text field (the search's), a key a
    // character.
    QJsonObject type(const QString& text);
    QJsonObject back(const QString&);
    QJsonObject quit(const QString&);

    QJsonObject answer(bool ok, const QString& error = {});
    QJsonValue focusJson();
    void readInput();
    // Writes the answer to one line of standard input.
    void answerLine(const QByteArray& line);

    Session& session_;
    bool quit_ = false;
    bool leftApp_ = false;  // the last key asked to leave the app
    QSocketNotifier* notifier_ = nullptr;
    QByteArray pending_;
};

}  // namespace devtools
