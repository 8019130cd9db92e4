#pragma once

#include <QObject>
#include <QQmlEngine>

namespace platform::qt {

// How the device asks apps to look: light or dark. One for the process, which the
// scenes' theme reads as the QML singleton `Appearance`; whoever reads the device's
// setting (the app, from the desktop portal; a tool, from its command line) sets it.
class Appearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)

  public:
    static Appearance& instance();
    static Appearance* create(QQmlEngine*, QJSEngine*);

    bool dark() const { return dark_; }
    void setDark(bool dark);

  signals:
    void darkChanged();

  private:
    Appearance() = default;
    bool dark_ = false;
};

}  // namespace platform::qt
