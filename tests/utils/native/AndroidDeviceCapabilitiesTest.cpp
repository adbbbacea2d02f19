/*
 * Feeds made-up codec names through a JavaBridge and checks what the device queries return, then
 * checks that a toast reaches the same bridge with its text and length.
 */
#include <gtest/gtest.h>

#include "platform/native/JavaBridge.h"
#include "utils/native/AndroidDeviceCapabilities.h"

using VMR::Core::Utils::Native::AndroidDeviceCapabilities;
using VMR::Platform::JavaBridge;

// Results keep the order in which the bridge lists the names. The video list leaves out the
// encoder, the AAC audio decoder and the name spelled with capitals, while av1.decoder counts
// without any c2 or OMX prefix.
TEST(AndroidDeviceCapabilitiesTest, CodecListsInPlatformOrder) {
    JavaBridge bridge;
    bridge.SetCodecNames({"c2.android.avc.decoder", "OMX.google.h264.encoder", "OMX.qcom.video.decoder.hevc",
                          "c2.android.aac.decoder", "OMX.Vendor.H264.Decoder", "c2.android.vp9.decoder", "av1.decoder"});
    EXPECT_EQ(AndroidDeviceCapabilities::GetSupportedCodecList().size(), 7u);
    EXPECT_EQ(AndroidDeviceCapabilities::GetSupportedCodecList([](const std::string& n) { return n.starts_with("c2."); }),
              (std::vector<std::string>{"c2.android.avc.decoder", "c2.android.aac.decoder", "c2.android.vp9.decoder"}));
    EXPECT_EQ(AndroidDeviceCapabilities::GetVideoDecodersList(),
              (std::vector<std::string>{"c2.android.avc.decoder", "OMX.qcom.video.decoder.hevc", "c2.android.vp9.decoder",
                                        "av1.decoder"}));
}

TEST(AndroidDeviceCapabilitiesTest, ToastIsShort) {
    JavaBridge bridge;
    AndroidDeviceCapabilities::ShowToast("decoders: 3");
    // Stops the test before Toasts()[0] is read from an empty list.
    ASSERT_EQ(bridge.Toasts().size(), 1u);
    EXPECT_EQ(bridge.Toasts()[0].Text, "decoders: 3");
    EXPECT_EQ(bridge.Toasts()[0].Length, JavaBridge::ToastLength::Short);
}
