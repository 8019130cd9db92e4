/*
 * Reads the text scale and the colour scheme from the desktop portal over the session bus and
 * hands them to two callbacks. The constructor subscribes to changes first and then reads the
 * present values. Both ways meet in apply(), which picks the callback by group and key and has
 * textScaleOf() or darkOf() turn the raw value into a usable one. A value that is absent or of the
 * wrong kind calls nothing.
 */
#include "platform/qt/portal_settings.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <algorithm>
#include <utility>

namespace platform::qt {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGnome = QStringLiteral("org.gnome.desktop.interface");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kTextScale = QStringLiteral("text-scaling-factor");
const QString kColorScheme = QStringLiteral("color-scheme");

// Read answers a variant holding the value's variant; a change carries the value's.
QVariant unwrapped(QVariant value) {
    while (value.canConvert<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
    return value;
}

// Reads one setting, a second at most; nothing where the portal is not running.
QVariant read(QDBusConnection& bus, const QString& group, const QString& key) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call.setArguments({group, key});
    // With no automatic start, a call to a portal that is not running comes back as an error
    // reply, which the check below turns into an invalid variant.
    call.setAutoStartService(false);
    // Blocks the calling thread, and the constructor makes two or three such calls in a row.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 1000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    return unwrapped(reply.arguments().constFirst());
}

}  // namespace

PortalSettings::PortalSettings(std::function<void(double)> textScale,
                               std::function<void(bool)> dark)
    : textScale_(std::move(textScale)), dark_(std::move(dark)) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // Connected before the reads, so that a setting changed while they run is still reported.
    bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QDBusMessage)));
    apply(kGnome, kTextScale, read(bus, kGnome, kTextScale));
    const QVariant scheme = read(bus, kAppearance, kColorScheme);
    // An answer of 0 (no preference) is valid too: it is applied as not dark, and GNOME's own key
    // is not asked.
    if (scheme.isValid()) {
        apply(kAppearance, kColorScheme, scheme);
    } else {
        apply(kGnome, kColorScheme, read(bus, kGnome, kColorScheme));
    }
}

std::optional<double> PortalSettings::textScaleOf(const QVariant& value) {
    bool number = false;
    const double scale = value.toDouble(&number);
    // Written as a negation so that NaN is turned away along with zero and negative numbers.
    if (!number || !(scale > 0)) return std::nullopt;
    // For example 0.8 gives 1, 1.25 stays as it is and 5 gives 3.
    return std::clamp(scale, 1.0, 3.0);  // body text stays 16 px or more
}

std::optional<bool> PortalSettings::darkOf(const QString& group, const QVariant& value) {
    if (group == kAppearance) {
        // 0: no preference, 1: prefer dark, 2: prefer light.
        bool number = false;
        const uint scheme = value.toUInt(&number);
        if (!number) return std::nullopt;
        return scheme == 1;
    }
    // GNOME's key holds a word, not a number, so the group decides how the value is read.
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString() == QLatin1String("prefer-dark");
}

void PortalSettings::settingChanged(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3) return;
    apply(arguments[0].toString(), arguments[1].toString(), unwrapped(arguments[2]));
}

void PortalSettings::apply(const QString& group, const QString& key, const QVariant& value) {
    // An invalid value is what read() gives on failure; the callback is left uncalled rather than
    // given a default.
    if (!value.isValid()) return;
    if (group == kGnome && key == kTextScale) {
        if (const auto scale = textScaleOf(value)) textScale_(*scale);
    } else if ((group == kAppearance || group == kGnome) && key == kColorScheme) {
        if (const auto dark = darkOf(group, value)) dark_(*dark);
    }
}

}  // namespace platform::qt
