#pragma once

#include <QObject>
#include <QQmlEngine>

namespace platform::qt {

// How the device asks apps to look: light or dark, and the application font's pixel size
// (which follows the device's text size), both followed as they change. One for the
// process, which the scenes' theme reads as the QML singleton `Appearance`; whoever reads
// the device's colour scheme (the app, from the desktop portal; a tool, from its command
// line) sets it. (Qt 6.4's `Application.font` does not tell of a change.)
class Appearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(int fontPixelSize READ fontPixelSize NOTIFY fontPixelSizeChanged)

  public:
    static Appearance& instance();
    static Appearance* create(QQmlEngine*, QJSEngine*);

    bool dark() const { return dark_; }
    void setDark(bool dark);
    int fontPixelSize() const;

  signals:
    void darkChanged();
    void fontPixelSizeChanged();

  private:
    Appearance();
    bool dark_ = false;
};

}  // namespace platform::qt
