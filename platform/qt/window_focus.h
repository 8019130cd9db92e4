#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <vector>

namespace platform::qt {

class Overlay;
class TapControl;

// Focus and modality in one window's scene. Each new scene names the window in its
// language, tells a screen reader, and takes focus on its first control. An open
// overlay (the last shown one in tree order) is all a visitor can reach: the controls
// outside it are inert and what it covers is hidden from screen readers; focus moves
// into it (to its text field, where it has one), and back to the control that opened
// it once it closes (or the one the overlay names, the last shown where one took
// another's place). A control that the keyboard moves focus to is brought into view.
class WindowFocus : public QObject {
    Q_OBJECT

  public:
    explicit WindowFocus(QQuickWindow& window);

    // The scene now shown, once it is built and bound. Focus goes to `focusOn` where it
    // is given (the control a visitor comes back to), to the first control otherwise.
    void sceneShown(QQuickItem* root, TapControl* focusOn = nullptr);
    // The scene is about to go: forget everything of it.
    void sceneGone();

    // An overlay was shown or hidden (`hidden`, where that is what changed): makes what
    // it covers inert at once, or live again once the step under way is over, and then
    // moves focus into it or back.
    void overlayChanged(const Overlay* hidden = nullptr);
    // A step is over: focus goes where an overlay it opened or closed asks.
    void moveFocusForOverlay();
    // The overlay that holds the scene now, if any.
    Overlay* openOverlay() const;
    // A control took focus.
    void noteFocus(TapControl* control, Qt::FocusReason reason);
    // A control of the scene is about to do what it does.
    void noteActivated(TapControl* control) { emit controlActivated(control); }

  signals:
    void controlActivated(platform::qt::TapControl* control);

  private:
    // With `open` the overlay now open.
    void applyModality(Overlay* open);
    // From the open overlay, now hidden, to `open` beside it, which covers the same: what
    // is inert and hidden from readers stays so.
    void handOver(Overlay* open);
    // The same with the scene's controls, as TapControl::under(root_) lists them.
    void applyModality(const std::vector<TapControl*>& controls);
    void queueFocusMove();
    void focusFirstControl(QQuickItem* within);
    void focusFirstControl(const std::vector<TapControl*>& controls);
    // Into the open overlay: its text field where it has one, else its first control.
    void focusIntoOverlay();

    QQuickWindow& window_;
    QQuickItem* root_ = nullptr;
    QString windowTitle_;                      // the app's, for scenes without a title
    QPointer<Overlay> overlay_;                // the open overlay, as last applied
    QPointer<Overlay> lastOverlay_;            // the one open before it closed
    QPointer<QQuickItem> focusBeforeOverlay_;  // where focus goes back when it closes
    bool focusPending_ = false;
    std::vector<QPointer<QQuickItem>> hiddenFromReaders_;
};

}  // namespace platform::qt
