#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <vector>

#include "platform/qt/services.h"

namespace platform::qt {

// A layer over the scene (a panel, a full-screen picture) that, while shown, is all a
// visitor can reach: the controls outside it are inert (not focusable, not tappable,
// no action) and left out of the accessibility tree; focus moves into it when it
// opens and back to where it was when it closes, or to `returnFocus` where scene data
// names the control it stands for (a thumbnail for its picture). (Scene data
// gives it the dialog role and its name.) An `opaque` one hides the whole window, and
// what it covers is not drawn while it is shown (faded out: still visible, as the
// tools see it).
class Overlay : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* returnFocus MEMBER returnFocus_ NOTIFY returnFocusChanged)
    Q_PROPERTY(bool opaque MEMBER opaque_ NOTIFY opaqueChanged)

  public:
    explicit Overlay(QQuickItem* parent = nullptr);
    ~Overlay() override;
    QQuickItem* returnFocus() const { return returnFocus_; }

  signals:
    void returnFocusChanged();
    void opaqueChanged();
    // As it is shown, before it takes the focus and hides the rest from readers: what
    // scene data moves into it then is reachable in it.
    void opening();

  protected:
    void classBegin() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

  private:
    void cover(bool covering);

    const Services* services_ = nullptr;
    QPointer<QQuickItem> returnFocus_;
    bool opaque_ = false;
    // What this overlay covers.
    std::vector<QPointer<QQuickItem>> covered_;
};

}  // namespace platform::qt
