/*
 * Asks the X server for a window's frame margins and converts them from device pixels to scaled
 * ones. A step that yields nothing ends in nullopt, which is also the fixed answer of a build
 * without MIC_HAVE_XCB.
 */
#include "frame_extents.h"

#include <QGuiApplication>
#include <cmath>

#ifdef MIC_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// xcb allocates replies with malloc and leaves them to the caller, hence free as the deleter.
template <typename Reply>
using TReply = std::unique_ptr<Reply, decltype(&std::free)>;

std::optional<QMargins> ReadExtents(xcb_connection_t* connection, xcb_window_t window) {
    static constexpr char kName[] = "_NET_FRAME_EXTENTS";
    // The 1 asks for an existing atom only, so an unknown name gives XCB_ATOM_NONE instead of
    // being created.
    const TReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) return std::nullopt;
    const TReply<xcb_get_property_reply_t> property(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    // Four 32-bit values make 16 bytes; a property the window lacks comes back with format 0 and
    // stops here.
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) != 16)
        return std::nullopt;
    const auto* value = static_cast<const quint32*>(xcb_get_property_value(property.get()));
    return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));  // left, right, top, bottom
}

}  // namespace

std::optional<QMargins> FrameExtents(const QWidget& window) {
    // The handle is checked first because winId would otherwise create a native window.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.windowHandle()) return std::nullopt;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return std::nullopt;
    const std::optional<QMargins> pixels = ReadExtents(x11->connection(), xcb_window_t(window.winId()));
    if (!pixels) return std::nullopt;
    const qreal ratio = window.devicePixelRatioF();
    // Rounds up so that the frame is not underestimated: 37 device pixels at ratio 1.5 are 24.67,
    // giving 25.
    const auto scaled = [ratio](int device) { return int(std::ceil(device / ratio)); };
    return QMargins(scaled(pixels->left()), scaled(pixels->top()), scaled(pixels->right()),
                    scaled(pixels->bottom()));
}

#else

std::optional<QMargins> FrameExtents(const QWidget&) { return std::nullopt; }

#endif
