"""A global menu service of the tests' own: owns com.canonical.AppMenu.Registrar on the session
bus, as a desktop's global menu bar does, and keeps the menus that programs register. Prints
"ready" once the name is owned, and runs until it is ended (Gio, from the system Python).
"""

import sys

from gi.repository import Gio, GLib

NAME = "com.canonical.AppMenu.Registrar"
PATH = "/com/canonical/AppMenu/Registrar"
INTERFACE = """
<node>
  <interface name="com.canonical.AppMenu.Registrar">
    <method name="RegisterWindow">
      <arg type="u" name="windowId" direction="in"/>
      <arg type="o" name="menuObjectPath" direction="in"/>
    </method>
    <method name="UnregisterWindow">
      <arg type="u" name="windowId" direction="in"/>
    </method>
    <method name="GetMenuForWindow">
      <arg type="u" name="windowId" direction="in"/>
      <arg type="s" name="service" direction="out"/>
      <arg type="o" name="menuObjectPath" direction="out"/>
    </method>
  </interface>
</node>
"""

menus = {}


def call(connection, sender, path, interface, method, parameters, invocation):
    if method == "RegisterWindow":
        window, menu = parameters.unpack()
        menus[window] = (sender, menu)
        invocation.return_value(None)
    elif method == "UnregisterWindow":
        menus.pop(parameters.unpack()[0], None)
        invocation.return_value(None)
    else:
        service, menu = menus.get(parameters.unpack()[0], ("", "/"))
        invocation.return_value(GLib.Variant("(so)", (service, menu)))


def acquired(connection, name):
    print("ready", flush=True)


def main():
    info = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.register_object(PATH, info.interfaces[0], call, None, None)
    Gio.bus_own_name_on_connection(bus, NAME, Gio.BusNameOwnerFlags.NONE, acquired,
                                   lambda *_: sys.exit("the name could not be owned"))
    GLib.MainLoop().run()


main()
