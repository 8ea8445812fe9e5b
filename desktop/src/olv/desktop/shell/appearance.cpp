#include "olv/desktop/shell/appearance.hpp"

#include <gio/gio.h>

#include <cstdlib>
#include <filesystem>

namespace shell {

namespace {

constexpr const char* portal_name = "org.freedesktop.portal.Desktop";
constexpr const char* portal_path = "/org/freedesktop/portal/desktop";
constexpr const char* settings_interface = "org.freedesktop.portal.Settings";
constexpr const char* appearance = "org.freedesktop.appearance";
constexpr const char* color_scheme_key = "color-scheme";
constexpr std::chrono::milliseconds session_timeout{250};

// Owns a GLib object reference.
template <typename T>
struct Ref {
    T* ptr = nullptr;
    Ref() = default;
    explicit Ref(T* p) : ptr(p) {}
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    ~Ref() {
        if (ptr) g_object_unref(ptr);
    }
};

struct VariantRef {
    GVariant* ptr = nullptr;
    VariantRef() = default;
    explicit VariantRef(GVariant* p) : ptr(p) {}
    VariantRef(const VariantRef&) = delete;
    VariantRef& operator=(const VariantRef&) = delete;
    ~VariantRef() {
        if (ptr) g_variant_unref(ptr);
    }
};

// What the asynchronous steps hand back to the waiting loop.
struct Pending {
    bool done = false;
    GObject* source = nullptr;
    GAsyncResult* result = nullptr;
};

void on_ready(GObject* source, GAsyncResult* result, gpointer data) {
    auto* pending = static_cast<Pending*>(data);
    pending->done = true;
    pending->source = source;
    pending->result = G_ASYNC_RESULT(g_object_ref(result));
}

gboolean on_timeout(gpointer data) {
    g_cancellable_cancel(static_cast<GCancellable*>(data));
    return G_SOURCE_REMOVE;
}

// Runs the private main context until the pending step is done. A cancelled
// step still completes (with an error), so the loop always ends.
void wait_for(GMainContext* context, const Pending& pending) {
    while (!pending.done) g_main_context_iteration(context, TRUE);
}

// Unwraps the variants around the answer (the old Read method wraps it
// twice) and takes an unsigned 32-bit value.
std::optional<std::uint32_t> color_scheme_of(GVariant* reply) {
    VariantRef value(g_variant_get_child_value(reply, 0));
    while (value.ptr && g_variant_is_of_type(value.ptr, G_VARIANT_TYPE_VARIANT)) {
        GVariant* inner = g_variant_get_variant(value.ptr);
        g_variant_unref(value.ptr);
        value.ptr = inner;
    }
    if (!value.ptr || !g_variant_is_of_type(value.ptr, G_VARIANT_TYPE_UINT32)) return std::nullopt;
    return g_variant_get_uint32(value.ptr);
}

std::string session_bus_address() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
        std::error_code error;
        if (std::filesystem::is_socket(socket, error)) return "unix:path=" + socket.string();
    }
    return {};
}

} // namespace

std::optional<bool> dark_from_color_scheme(std::optional<std::uint32_t> color_scheme) {
    if (color_scheme == 1u) return true;
    if (color_scheme == 2u) return false;
    return std::nullopt;
}

// Asynchronous steps on a private main context, with one deadline for all of
// them: a bus or a portal that hangs costs the window no more than the
// timeout. Nothing is left running when this returns.
std::optional<std::uint32_t> read_color_scheme(const std::string& bus_address, std::chrono::milliseconds timeout) {
    if (bus_address.empty()) return std::nullopt;
    GMainContext* context = g_main_context_new();
    g_main_context_push_thread_default(context);
    Ref<GCancellable> cancel(g_cancellable_new());
    GSource* deadline = g_timeout_source_new(static_cast<guint>(timeout.count()));
    g_source_set_callback(deadline, on_timeout, cancel.ptr, nullptr);
    g_source_attach(deadline, context);

    std::optional<std::uint32_t> answer;
    Pending connecting;
    g_dbus_connection_new_for_address(bus_address.c_str(),
                                      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                      nullptr, cancel.ptr, on_ready, &connecting);
    wait_for(context, connecting);
    Ref<GDBusConnection> connection(g_dbus_connection_new_for_address_finish(connecting.result, nullptr));
    g_object_unref(connecting.result);

    if (connection.ptr) {
        // ReadOne answers the value itself; portals older than it know only
        // Read, which wraps the value in one more variant.
        for (const char* method : {"ReadOne", "Read"}) {
            Pending calling;
            g_dbus_connection_call(connection.ptr, portal_name, portal_path, settings_interface, method,
                                   g_variant_new("(ss)", appearance, color_scheme_key), nullptr,
                                   G_DBUS_CALL_FLAGS_NO_AUTO_START, static_cast<gint>(timeout.count()), cancel.ptr,
                                   on_ready, &calling);
            wait_for(context, calling);
            GError* error = nullptr;
            VariantRef reply(g_dbus_connection_call_finish(connection.ptr, calling.result, &error));
            g_object_unref(calling.result);
            if (reply.ptr) {
                answer = color_scheme_of(reply.ptr);
                break;
            }
            // Only a portal without the newer method is worth asking again.
            const bool unknown_method = g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD);
            g_clear_error(&error);
            if (!unknown_method) break;
        }
    }

    g_source_destroy(deadline);
    g_source_unref(deadline);
    g_main_context_pop_thread_default(context);
    // Callbacks already queued on the context run before it goes.
    while (g_main_context_iteration(context, FALSE)) {}
    g_main_context_unref(context);
    return answer;
}

std::optional<bool> desktop_prefers_dark() {
    return dark_from_color_scheme(read_color_scheme(session_bus_address(), session_timeout));
}

} // namespace shell
