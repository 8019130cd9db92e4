#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace platform::qt {

// The device's text size and colour scheme as the desktop portal tells them
// (org.freedesktop.portal.Settings on the session bus: `text-scaling-factor` of
// org.gnome.desktop.interface, and `color-scheme` of org.freedesktop.appearance or of
// org.gnome.desktop.interface), read at the start and followed as they change. Where
// the session has no bus, or the bus no portal, nothing is read and no portal started.
class PortalSettings : public QObject {
    Q_OBJECT

  public:
    // Each callback is called with the setting's value as read and at each change.
    PortalSettings(std::function<void(double)> textScale, std::function<void(bool)> dark);

    // What the portal's values mean: the text scale (within 1 to 3), and whether the
    // colour scheme is dark; nothing for a value of another kind.
    static std::optional<double> textScaleOf(const QVariant& value);
    static std::optional<bool> darkOf(const QString& group, const QVariant& value);

  public slots:
    // The portal's SettingChanged(namespace, key, value).
    void settingChanged(const QDBusMessage& message);

  private:
    void apply(const QString& group, const QString& key, const QVariant& value);
    std::function<void(double)> textScale_;
    std::function<void(bool)> dark_;
};

}  // namespace platform::qt
