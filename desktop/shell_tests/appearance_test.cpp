// The desktop's light or dark preference: the portal's value mapped to a
// look, and the value read over a private session bus from a fake settings
// portal that answers as a real one would, answers the older way, answers
// nonsense, or does not answer at all.
#include "olv/desktop/shell/appearance.hpp"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <variant>

namespace {

// Of the values tried, 1 gives dark and 2 gives light. Zero, a number past 2 and a missing value
// all end in nullopt, so the caller can't tell "no preference" from "could not be read".
TEST(Appearance, ColorSchemeMapsToALook) {
    EXPECT_EQ(shell::dark_from_color_scheme(1u), std::optional<bool>(true));
    EXPECT_EQ(shell::dark_from_color_scheme(2u), std::optional<bool>(false));
    EXPECT_EQ(shell::dark_from_color_scheme(0u), std::nullopt); // no preference
    EXPECT_EQ(shell::dark_from_color_scheme(3u), std::nullopt);
    EXPECT_EQ(shell::dark_from_color_scheme(std::nullopt), std::nullopt);
}

// How the fake portal behaves.
enum class Portal {
    answers, // ReadOne gives the value
    answers_old, // only Read exists, and it wraps the value once more
    silent, // takes the call and never replies
};

// Both methods are declared whatever the behaviour, because GDBus itself rejects a call to a
// method that the registered interface lacks. An older portal's missing ReadOne is therefore
// played by an error from on_call.
constexpr const char* settings_xml = R"(<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
    <method name="ReadOne"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
  </interface>
</node>)";

// A settings portal on its own thread and main context, owning the portal's
// name on the bus at `address`.
class FakePortal {
public:
    // Connects, registers the object and asks for the name before the thread starts, so a client
    // can call as soon as the constructor returns. A call that arrives before the loop runs waits
    // in the context.
    FakePortal(const std::string& address, Portal behaviour, GVariant* value)
        : behaviour_(behaviour), value_(g_variant_ref_sink(value)) {
        context_ = g_main_context_new();
        loop_ = g_main_loop_new(context_, FALSE);
        // GDBus delivers method calls to the context that is thread-default when the object is
        // registered. With context_ pushed here, on_call runs on thread_ and not on the test's
        // thread, which is busy waiting for the answer.
        g_main_context_push_thread_default(context_);
        GError* error = nullptr;
        connection_ = g_dbus_connection_new_for_address_sync(address.c_str(),
                                                             static_cast<GDBusConnectionFlags>(
                                                                 G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                                             nullptr, nullptr, &error);
        EXPECT_TRUE(connection_) << (error ? error->message : "");
        // Also resets the pointer to null, which the next GLib call needs: an error must not be
        // stored over an older one.
        g_clear_error(&error);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(settings_xml, nullptr);
        static const GDBusInterfaceVTable vtable{&FakePortal::on_call, nullptr, nullptr, {}};
        registration_ = g_dbus_connection_register_object(connection_, "/org/freedesktop/portal/desktop",
                                                          node->interfaces[0], &vtable, this, nullptr, &error);
        EXPECT_NE(registration_, 0u) << (error ? error->message : "");
        g_clear_error(&error);
        // The registration keeps its own reference to the interface description, so the parsed
        // node can go.
        g_dbus_node_info_unref(node);
        // The name is requested after the object is registered, so no client can find the name
        // while the object is still absent.
        GVariant* owned =
            g_dbus_connection_call_sync(connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                        "org.freedesktop.DBus", "RequestName",
                                        g_variant_new("(su)", "org.freedesktop.portal.Desktop", 4u /* do not queue */),
                                        G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
        EXPECT_TRUE(owned) << (error ? error->message : "");
        g_clear_error(&error);
        if (owned) g_variant_unref(owned);
        g_main_context_pop_thread_default(context_);
        thread_ = std::thread([this] {
            g_main_context_push_thread_default(context_);
            g_main_loop_run(loop_);
            g_main_context_pop_thread_default(context_);
        });
    }

    // The order matters: once the loop has quit and the thread is joined, no on_call can run, so
    // the members can be used here without a lock.
    ~FakePortal() {
        g_main_loop_quit(loop_);
        thread_.join();
        // A call taken by the silent portal still holds its invocation; returning a value gives it
        // back to GDBus, which releases it.
        if (held_) g_dbus_method_invocation_return_value(held_, g_variant_new("(v)", value_));
        g_dbus_connection_unregister_object(connection_, registration_);
        // Closing the connection makes the bus release the portal's name, which the next case's
        // portal asks for again.
        g_dbus_connection_close_sync(connection_, nullptr, nullptr);
        g_object_unref(connection_);
        g_main_loop_unref(loop_);
        g_main_context_unref(context_);
        g_variant_unref(value_);
    }

private:
    static void on_call(GDBusConnection*, const char*, const char*, const char*, const char* method,
                        GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
        auto* self = static_cast<FakePortal*>(data);
        const char* space = nullptr;
        const char* key = nullptr;
        // The & in the format borrows both strings from parameters: they need no freeing and must
        // not outlive this call.
        g_variant_get(parameters, "(&s&s)", &space, &key);
        if (std::string(space) != "org.freedesktop.appearance" || std::string(key) != "color-scheme") {
            g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.portal.Error.NotFound", "no key");
            return;
        }
        const bool read_one = std::string(method) == "ReadOne";
        switch (self->behaviour_) {
        case Portal::answers:
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(v)", self->value_));
            break;
        // Refusing ReadOne forces the reader to fall back to Read, whose reply has one variant
        // layer more. For uint32 1 the plain portal replies (<1>) and this one (<<1>>), and both
        // must be read as 1.
        case Portal::answers_old:
            if (read_one)
                g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.UnknownMethod",
                                                           "no ReadOne");
            else
                g_dbus_method_invocation_return_value(invocation,
                                                      g_variant_new("(v)", g_variant_new_variant(self->value_)));
            break;
        case Portal::silent:
            self->held_ = invocation; // answered only when the portal goes
            break;
        }
    }

    Portal behaviour_;
    // A reference of our own: the constructor sinks the floating one, so each reply can wrap the
    // value without using it up.
    GVariant* value_;
    GMainContext* context_ = nullptr;
    GMainLoop* loop_ = nullptr;
    GDBusConnection* connection_ = nullptr;
    guint registration_ = 0;
    // Written by on_call on the portal's thread and read by the destructor after the join; it
    // stays null unless the portal is silent.
    GDBusMethodInvocation* held_ = nullptr;
    std::thread thread_;
};

// A private session bus (its own dbus-daemon) for the whole suite.
class PortalBus : public testing::Test {
protected:
    // Runs once before the first test of the suite, so the cases share one daemon and must not
    // leave a portal behind on it.
    static void SetUpTestSuite() {
        bus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
        g_test_dbus_up(bus_);
    }
    static void TearDownTestSuite() {
        g_test_dbus_down(bus_);
        g_object_unref(bus_);
        bus_ = nullptr;
    }
    // Valid only between the suite's set-up and tear-down, while the daemon runs.
    static std::string address() { return g_test_dbus_get_bus_address(bus_); }
    static inline GTestDBus* bus_ = nullptr;
};

// One row: how the portal behaves, what it holds, and what must come out of the reader and then of
// the mapping.
struct PortalCase {
    const char* name;
    std::optional<Portal> portal; // none: nobody owns the portal's name
    // A function and not a ready variant, because a new GVariant is floating and needs an owner.
    // The row without a portal never calls it, so nothing is left unowned.
    GVariant* (*value)();
    // Kept apart from dark because the two can differ: 7 is read as 7 and yet gives no look.
    std::optional<std::uint32_t> color_scheme;
    std::optional<bool> dark;
};

GVariant* u0() { return g_variant_new_uint32(0); }
GVariant* u1() { return g_variant_new_uint32(1); }
GVariant* u2() { return g_variant_new_uint32(2); }
GVariant* u7() { return g_variant_new_uint32(7); }
GVariant* text() { return g_variant_new_string("prefer-dark"); }
// The number that means dark, but as int32 where uint32 is expected: the type must be rejected,
// not converted.
GVariant* signed_one() { return g_variant_new_int32(1); }

TEST_F(PortalBus, ReadsTheColorSchemeOrGivesNone) {
    const PortalCase cases[] = {
        {"prefers dark", Portal::answers, u1, 1u, true},
        {"prefers light", Portal::answers, u2, 2u, false},
        {"no preference", Portal::answers, u0, 0u, std::nullopt},
        {"a value the portal does not define", Portal::answers, u7, 7u, std::nullopt},
        {"an answer that is text", Portal::answers, text, std::nullopt, std::nullopt},
        {"an answer of another number type", Portal::answers, signed_one, std::nullopt, std::nullopt},
        {"an older portal with Read only", Portal::answers_old, u1, 1u, true},
        {"an older portal, light", Portal::answers_old, u2, 2u, false},
        {"a portal that never answers", Portal::silent, u1, std::nullopt, std::nullopt},
        {"no portal on the bus", std::nullopt, u1, std::nullopt, std::nullopt},
    };
    for (const PortalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop, so its destructor takes the portal off the bus before
        // the next case. The last row relies on this to find no portal.
        std::optional<FakePortal> portal;
        if (c.portal) portal.emplace(address(), *c.portal, c.value());
        // The silent portal replies only in its destructor, after this call has returned, so the
        // call has to end by its own time limit.
        const auto color_scheme = shell::read_color_scheme(address(), std::chrono::milliseconds(300));
        EXPECT_EQ(color_scheme, c.color_scheme);
        EXPECT_EQ(shell::dark_from_color_scheme(color_scheme), c.dark);
    }
}

// Needs no daemon, hence no fixture. Among the addresses are a well-formed one whose socket does
// not exist and a text that is no D-Bus address; each must give nullopt and not an error that
// escapes.
TEST(Appearance, NoBusGivesNone) {
    EXPECT_EQ(shell::read_color_scheme("", std::chrono::milliseconds(300)), std::nullopt);
    EXPECT_EQ(shell::read_color_scheme("unix:path=/nonexistent/olvane-test/bus", std::chrono::milliseconds(300)),
              std::nullopt);
    EXPECT_EQ(shell::read_color_scheme("not an address", std::chrono::milliseconds(300)), std::nullopt);
}

} // namespace
