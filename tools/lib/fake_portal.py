"""A stand-in for the desktop portal's Settings interface on a private session bus, for
the package check: `fake_portal.py TEXT_SCALE COLOR_SCHEME` owns
org.freedesktop.portal.Desktop and answers Read for text-scaling-factor (of
org.gnome.desktop.interface) and color-scheme (of org.freedesktop.appearance: 0 no
preference, 1 dark, 2 light). Its own method org.guide.Check.Set(group, key, value)
changes a setting and emits SettingChanged, as the portal does when the user changes it.
"""
import sys

from gi.repository import Gio, GLib

XML = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <signal name="SettingChanged">
      <arg type="s" name="namespace"/>
      <arg type="s" name="key"/>
      <arg type="v" name="value"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
  <interface name="org.guide.Check">
    <method name="Set">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="in"/>
    </method>
  </interface>
</node>
"""
PATH = "/org/freedesktop/portal/desktop"
settings = {
    ("org.gnome.desktop.interface", "text-scaling-factor"): GLib.Variant("d", float(sys.argv[1])),
    ("org.freedesktop.appearance", "color-scheme"): GLib.Variant("u", int(sys.argv[2])),
}


def on_call(connection, sender, path, interface, method, parameters, invocation):
    if interface == "org.freedesktop.portal.Settings" and method == "Read":
        group, key = parameters.unpack()
        value = settings.get((group, key))
        if value is None:
            invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound",
                                         "Requested setting not found")
            return
        # Read answers the value wrapped in a second variant.
        invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", value),)))
    elif interface == "org.guide.Check" and method == "Set":
        group, key, value = parameters.unpack()
        variant = parameters.get_child_value(2).get_variant()
        settings[(group, key)] = variant
        connection.emit_signal(None, PATH, "org.freedesktop.portal.Settings", "SettingChanged",
                               GLib.Variant("(ssv)", (group, key, variant)))
        invocation.return_value(None)


def on_property(connection, sender, path, interface, name):
    return GLib.Variant("u", 1)


def on_bus(connection, name):
    node = Gio.DBusNodeInfo.new_for_xml(XML)
    for interface in node.interfaces:
        connection.register_object(PATH, interface, on_call, on_property, None)


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop",
                 Gio.BusNameOwnerFlags.NONE, on_bus, None, lambda *a: sys.exit(1))
GLib.MainLoop().run()
