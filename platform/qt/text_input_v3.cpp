/*
 * Connects the focused text field to an on-screen keyboard through Wayland's text-input protocol,
 * version 3. Once both the manager and a seat are bound, one text input is made for them, and it
 * follows the application's focus object. The field's hints, text and cursor go out in sendState;
 * the keyboard's edits collect in Pending and reach the field as one QInputMethodEvent in
 * applyDone. Requests go out only between the compositor's enter and leave, tracked by entered_
 * and enabled_. The protocol counts UTF-8 bytes where Qt counts UTF-16 units, so positions are
 * converted in both directions.
 */
#include "platform/qt/text_input_v3.h"

#include <wayland-client-protocol.h>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QTextCharFormat>
#include <QtWaylandClient/QWaylandClientExtensionTemplate>

#include "qwayland-text-input-unstable-v3.h"

namespace platform::qt {

// The compositor's text-input manager, bound once it is announced.
class TextInputManager : public QWaylandClientExtensionTemplate<TextInputManager>,
                         public QtWayland::zwp_text_input_manager_v3 {
  public:
    TextInputManager() : QWaylandClientExtensionTemplate<TextInputManager>(1) {}
    // Without an announced manager there is no protocol object to destroy.
    ~TextInputManager() override {
        if (isInitialized()) destroy();
    }
};

// A seat of the compositor's own, to ask the manager for that seat's text input.
class SeatGlobal : public QWaylandClientExtensionTemplate<SeatGlobal> {
  public:
    SeatGlobal() : QWaylandClientExtensionTemplate<SeatGlobal>(1) {}
    ~SeatGlobal() override {
        // Bound at version 1, the seat has no release request to send; this frees the client's own
        // proxy.
        if (seat != nullptr) wl_seat_destroy(seat);
    }
    // The extension template calls interface() and init() by these names. Generated protocol
    // classes bring them along; for the plain wl_seat they are written by hand.
    static const wl_interface* interface() { return &wl_seat_interface; }
    void init(wl_registry* registry, int id, int version) {
        if (seat != nullptr) return;  // the first seat; a phone has one
        seat = static_cast<wl_seat*>(wl_registry_bind(registry, static_cast<uint32_t>(id),
                                                      &wl_seat_interface,
                                                      static_cast<uint32_t>(version)));
    }
    wl_seat* seat = nullptr;
};

namespace {

// What the keyboard sent since its last `done`, applied together.
struct Pending {
    QString preedit;
    int preeditCursorBegin = -1;  // bytes into the UTF-8 pre-edit text; -1 hides the cursor
    QString commit;
    uint32_t deleteBefore = 0;  // bytes of UTF-8 text
    uint32_t deleteAfter = 0;
};

// Characters of `text` that its first `bytes` bytes in UTF-8 hold.
int charactersIn(const QString& text, qsizetype bytes) {
    // Counts UTF-16 units, as QString does. For "né" (3 bytes), 3 bytes give 2 and 1 byte gives 1;
    // a count past the end gives the whole length.
    return static_cast<int>(QString::fromUtf8(text.toUtf8().left(bytes)).size());
}

// The same from the end of `text`.
int lastCharactersIn(const QString& text, qsizetype bytes) {
    // For "né", the last 2 bytes are the "é", so the result is 1.
    return static_cast<int>(QString::fromUtf8(text.toUtf8().right(bytes)).size());
}

int bytesBefore(const QString& text, int characters) {
    return static_cast<int>(text.left(characters).toUtf8().size());
}

// Asks the object itself through a synchronous query. One that does not answer leaves the value
// invalid, which reads as false.
bool takesText(QObject* object) {
    if (object == nullptr) return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(object, &query);
    return query.value(Qt::ImEnabled).toBool();
}

}  // namespace

class TextInput : public QtWayland::zwp_text_input_v3 {
  public:
    TextInput(TextInputV3& owner, ::zwp_text_input_v3* object)
        : QtWayland::zwp_text_input_v3(object), owner_(owner) {}
    ~TextInput() override { destroy(); }

    Pending pending;

  protected:
    // The focus may have settled on a field before the surface was entered; follow() then only
    // remembered it, so it runs again now to enable the text input.
    void zwp_text_input_v3_enter(wl_surface*) override {
        owner_.entered_ = true;
        owner_.follow(QGuiApplication::focusObject());
    }
    void zwp_text_input_v3_leave(wl_surface*) override {
        // The compositor now ignores this text input's requests until the next enter.
        owner_.entered_ = false;
        // Cleared before applyDone, so that no state is sent back. The emptied batch then takes
        // any unfinished pre-edit text out of the field.
        owner_.enabled_ = false;
        pending = {};
        owner_.applyDone();
    }
    void zwp_text_input_v3_preedit_string(const QString& text, int32_t cursorBegin,
                                          int32_t) override {
        pending.preedit = text;
        pending.preeditCursorBegin = cursorBegin;
    }
    void zwp_text_input_v3_commit_string(const QString& text) override { pending.commit = text; }
    void zwp_text_input_v3_delete_surrounding_text(uint32_t before, uint32_t after) override {
        pending.deleteBefore = before;
        pending.deleteAfter = after;
    }
    void zwp_text_input_v3_done(uint32_t) override { owner_.applyDone(); }

  private:
    TextInputV3& owner_;
};

TextInputV3::TextInputV3() {
    // On other platforms nothing is created or connected, and with input_ null the other methods
    // send no requests.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    manager_ = std::make_unique<TextInputManager>();
    seat_ = std::make_unique<SeatGlobal>();
    connect(manager_.get(), &QWaylandClientExtension::activeChanged, this,
            &TextInputV3::bindWhenReady);
    connect(seat_.get(), &QWaylandClientExtension::activeChanged, this,
            &TextInputV3::bindWhenReady);
    connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, &TextInputV3::follow);
    // A moved cursor usually means that text or selection changed too, so the whole state is sent
    // again.
    connect(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged, this, [this] {
        if (enabled_ && QGuiApplication::focusObject() == field_) sendState();
    });
    bindWhenReady();
}

TextInputV3::~TextInputV3() = default;

// The manager and the seat may become active in either order, so both signals lead here, and the
// one that comes last makes the text input. Later calls find input_ set and return.
void TextInputV3::bindWhenReady() {
    if (input_ || !manager_->isActive() || seat_->seat == nullptr) return;
    input_ = std::make_unique<TextInput>(*this, manager_->get_text_input(seat_->seat));
}

void TextInputV3::follow(QObject* focus) {
    if (!input_) return;
    if (takesText(focus)) {
        // Remembered even before the surface is entered; the enter event then picks up from here.
        field_ = focus;
        if (!entered_) return;
        // Enabling resets what the compositor knew of the previous field, so the full state must
        // follow, and its commit is what makes the enable take effect. enabled_ is set in between
        // because sendState returns early without it.
        input_->enable();
        enabled_ = true;
        sendState();
        return;
    }
    field_ = nullptr;
    // After a leave the text input already counts as disabled, and there is nothing to withdraw.
    if (!enabled_) return;
    enabled_ = false;
    input_->disable();
    input_->commit();
}

// The requests here only gather on the compositor's side until the closing commit applies them
// together.
void TextInputV3::sendState() {
    if (!input_ || !field_ || !enabled_) return;
    QInputMethodQueryEvent query(Qt::ImHints | Qt::ImSurroundingText | Qt::ImCursorPosition |
                                 Qt::ImAnchorPosition);
    QCoreApplication::sendEvent(field_, &query);
    const auto hints = static_cast<Qt::InputMethodHints>(query.value(Qt::ImHints).toInt());
    using Input = QtWayland::zwp_text_input_v3;
    uint32_t hint = Input::content_hint_none;
    uint32_t purpose = Input::content_purpose_normal;
    if (!hints.testFlag(Qt::ImhNoPredictiveText))
        hint |= Input::content_hint_completion | Input::content_hint_spellcheck;
    if (!hints.testFlag(Qt::ImhNoAutoUppercase)) hint |= Input::content_hint_auto_capitalization;
    if (hints.testFlag(Qt::ImhPreferLowercase)) hint |= Input::content_hint_lowercase;
    if (hints.testFlag(Qt::ImhPreferUppercase)) hint |= Input::content_hint_uppercase;
    if (hints.testFlag(Qt::ImhSensitiveData)) hint |= Input::content_hint_sensitive_data;
    if (hints.testFlag(Qt::ImhMultiLine)) hint |= Input::content_hint_multiline;
    // The first match decides the purpose, and hidden text comes first: a field with both
    // ImhHiddenText and ImhDigitsOnly is announced as a password, not as digits.
    if (hints.testFlag(Qt::ImhHiddenText)) {
        hint |= Input::content_hint_hidden_text | Input::content_hint_sensitive_data;
        purpose = Input::content_purpose_password;
    } else if (hints.testFlag(Qt::ImhDigitsOnly)) {
        purpose = Input::content_purpose_digits;
    } else if (hints.testFlag(Qt::ImhFormattedNumbersOnly)) {
        purpose = Input::content_purpose_number;
    } else if (hints.testFlag(Qt::ImhDialableCharactersOnly)) {
        purpose = Input::content_purpose_phone;
    } else if (hints.testFlag(Qt::ImhEmailCharactersOnly)) {
        purpose = Input::content_purpose_email;
    } else if (hints.testFlag(Qt::ImhUrlCharactersOnly)) {
        purpose = Input::content_purpose_url;
    }
    input_->set_content_type(hint, purpose);

    const QString text = query.value(Qt::ImSurroundingText).toString();
    const int cursor = query.value(Qt::ImCursorPosition).toInt();
    const int anchor = query.value(Qt::ImAnchorPosition).toInt();
    // Qt's positions become byte offsets: in "né", a cursor at 2 is sent as 3.
    input_->set_surrounding_text(text, bytesBefore(text, cursor), bytesBefore(text, anchor));
    input_->set_text_change_cause(Input::change_cause_other);

    // Grown outwards to whole pixels, as the protocol takes integers: x = 10.4 with width 1
    // becomes x = 10 with width 2.
    const QRect rectangle = QGuiApplication::inputMethod()->cursorRectangle().toAlignedRect();
    input_->set_cursor_rectangle(rectangle.x(), rectangle.y(), rectangle.width(),
                                 rectangle.height());
    input_->commit();
}

void TextInputV3::applyDone() {
    // Taken and emptied even when no field is there, so that edits meant for one field cannot
    // reach the next.
    const Pending pending = input_ ? std::exchange(input_->pending, {}) : Pending{};
    if (!field_) return;
    int before = 0;
    int after = 0;
    // The deletion is given in bytes around the cursor, so the field's current text is needed to
    // turn it into characters. With "né" and the cursor at 2, deleteBefore = 2 covers the "é"
    // alone and before becomes 1.
    if (pending.deleteBefore > 0 || pending.deleteAfter > 0) {
        QInputMethodQueryEvent query(Qt::ImSurroundingText | Qt::ImCursorPosition);
        QCoreApplication::sendEvent(field_, &query);
        const QString text = query.value(Qt::ImSurroundingText).toString();
        const int cursor = query.value(Qt::ImCursorPosition).toInt();
        before = lastCharactersIn(text.left(cursor), pending.deleteBefore);
        after = charactersIn(text.mid(cursor), pending.deleteAfter);
    }
    QList<QInputMethodEvent::Attribute> attributes;
    if (!pending.preedit.isEmpty()) {
        QTextCharFormat format;
        format.setFontUnderline(true);
        attributes.append(
            {QInputMethodEvent::TextFormat, 0, static_cast<int>(pending.preedit.size()), format});
    }
    const bool cursorShown = pending.preeditCursorBegin >= 0;
    // A length of 0 hides the cursor, which then sits at the end of the pre-edit text. A shown one
    // is converted from bytes: 3 in "né" becomes position 2.
    attributes.append({QInputMethodEvent::Cursor,
                       cursorShown ? charactersIn(pending.preedit, pending.preeditCursorBegin)
                                   : static_cast<int>(pending.preedit.size()),
                       cursorShown ? 1 : 0});
    QInputMethodEvent event(pending.preedit, attributes);
    // The replaced range starts relative to the cursor: before = 1 and after = 2 give start -1 and
    // length 3. The event goes out even with nothing to commit, since its empty pre-edit clears
    // the old one.
    event.setCommitString(pending.commit, -before, before + after);
    QCoreApplication::sendEvent(field_, &event);
    if (enabled_) {
        input_->set_text_change_cause(QtWayland::zwp_text_input_v3::change_cause_input_method);
        sendState();
    }
}

}  // namespace platform::qt
