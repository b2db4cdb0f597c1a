// Built into the sanitizer build only: LeakSanitizer's list of allocations that the system's
// libraries make and keep until the program ends, so that the program, however it is started,
// reports only leaks of its own. Each pattern names a function in the allocation's stack.

// The full stack of every allocation: the fast unwinder stops at the first library built without
// frame pointers, often right above the allocator, where no pattern could tell whose it is. It
// makes the start a little slower. Quiet about the excused allocations at the end.
extern "C" const char* __lsan_default_options() {
  return "fast_unwind_on_malloc=0:print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions() {
  return
      // libdbus keeps the buffer it read into when Qt's D-Bus thread finds no session bus
      // (Debian 12, libdbus 1.14).
      "leak:_dbus_read\n"
      // Qt 6.8's services object of the platform starts a portal query at start-up, whose
      // watcher it never deletes (Debian 13).
      "leak:QGenericUnixServices::QGenericUnixServices\n"
      // Qt's Wayland platform leaves the compositor's registry and the globals it bound from it
      // to the end of the program (Qt 6.4).
      "leak:QtWaylandClient::QWaylandDisplay::QWaylandDisplay\n"
      "leak:QtWaylandClient::QWaylandDisplay::registry_global\n"
      // Mesa's EGL driver keeps an allocation of its start-up, which Qt's Wayland platform asks
      // for; the driver is unloaded before the report, so only Qt's call names it.
      "leak:QtWaylandClient::QWaylandEglClientBufferIntegration::initialize\n"
      // While a screen reader listens to the keys, Qt's accessibility bridge holds each key event
      // back as a copy until the reader's answer comes, and drops the copy without deleting it
      // when the control it was meant for is gone by then: Return closing the warning box
      // (Qt 6.4). The copy is made in the bridge's application event filter, a function of
      // libQt6Gui without a symbol; the program installs no application event filter of its own.
      "leak:QCoreApplicationPrivate::sendThroughApplicationEventFilters\n";
}
