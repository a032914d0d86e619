/*
 * Checks the tree's node and state icons by rendering them and counting the nearly opaque pixels
 * whose colour falls within given hue and saturation bands. render and countPixels are used by
 * every test. The colour tests pick out the yellow key, the blue question mark and radio mark, the
 * red fill overlays, and any colour at all. alphaOf reduces an image to its outline, so a grey
 * version can be compared with its normal drawing.
 */
#include "workspace/NodeImages.h"
#include "workspace/SectionNode.h"
#include "workspace/SectionTreeRules.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <functional>

namespace tarnwick {
namespace {

QImage render(const QIcon &icon, int size = 32)
{
    // Converting to ARGB32 gives pixelColor and image equality one format to work on, whatever
    // format the pixmap has.
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

int countPixels(const QImage &image, const std::function<bool(const QColor &)> &matches)
{
    // Only pixels with alpha above 200 are counted, so transparent background and faint
    // antialiased edges never count. An empty image gives 0.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto colour = image.pixelColor(x, y);
            if (colour.alpha() > 200 && matches(colour))
                ++count;
        }
    }
    return count;
}

bool yellow(const QColor &colour)
{
    // Qt gives hue in degrees from 0 to 359 and saturation from 0 to 255. hsvHue is -1 for
    // achromatic colours, so grey pixels never match these hue ranges.
    return colour.hsvHue() >= 35 && colour.hsvHue() <= 55 && colour.hsvSaturation() > 150;
}
bool blue(const QColor &colour)
{
    return colour.hsvHue() >= 200 && colour.hsvHue() <= 230 && colour.hsvSaturation() > 120;
}
bool red(const QColor &colour)
{
    // Red straddles hue 0, so two ranges are joined: 0 to 8 and 350 to 359.
    return (colour.hsvHue() <= 8 || colour.hsvHue() >= 350) && colour.hsvSaturation() > 150;
}
bool coloured(const QColor &colour)
{
    // A saturation above 40 counts as colour. A grey image must have no such pixel.
    return colour.hsvSaturation() > 40;
}

QImage alphaOf(const QImage &image)
{
    // Alpha8 keeps only the alpha channel, so two images compare equal when their shapes match,
    // whatever their colours.
    return image.convertToFormat(QImage::Format_Alpha8);
}

const std::vector<int> nodeImages{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15};

TEST(NodeImages, EveryImageIsADrawingOfItsOwn)
{
    // Each image needs more than 60 opaque pixels, and it must differ from every earlier image.
    // The j < i loop compares each pair once.
    for (std::size_t i = 0; i < nodeImages.size(); ++i) {
        const auto image = render(nodeIcon(nodeImages[i]));
        EXPECT_GT(countPixels(image, [](const QColor &) { return true; }), 60) << nodeImages[i];
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(image, render(nodeIcon(nodeImages[j]))) << nodeImages[i] << " and " << nodeImages[j];
    }
}

TEST(NodeImages, KeysAreYellowQuestionMarksBlueAndGreyVersionsHaveNoColour)
{
    struct Case {
        int image;
        bool key;
        bool question;
    };
    // Image numbers 0 to 5 with whether more than 20 yellow key pixels and more than 20 blue
    // question pixels are expected.
    const std::vector<Case> cases{{0, true, false}, {1, false, true}, {2, true, true},
                                  {3, false, true}, {4, true, false}, {5, true, true}};
    for (const auto &expected : cases) {
        const auto normal = render(nodeIcon(expected.image));
        EXPECT_EQ(countPixels(normal, yellow) > 20, expected.key) << expected.image;
        EXPECT_EQ(countPixels(normal, blue) > 20, expected.question) << expected.image;

        // The grey version is the same drawing in grey.
        const auto grey = render(nodeIcon(greyImage(expected.image)));
        EXPECT_EQ(countPixels(grey, coloured), 0) << expected.image;
        // Equal alpha masks show that the grey version keeps the exact outline of the normal
        // drawing.
        EXPECT_EQ(alphaOf(grey), alphaOf(normal)) << expected.image;
    }
}

TEST(NodeImages, OverlaysMarkTheFillStateInRed)
{
    for (int image : nodeImages) {
        const auto plain = render(nodeIcon(image));
        // A plain icon has no red. Each overlay adds more than 15 red pixels, and the two overlays
        // must not look alike.
        EXPECT_EQ(countPixels(plain, red), 0) << image;
        const auto partial = render(nodeIcon(image, NodeOverlay::Partial));
        const auto complete = render(nodeIcon(image, NodeOverlay::Complete));
        EXPECT_GT(countPixels(partial, red), 15) << image;
        EXPECT_GT(countPixels(complete, red), 15) << image;
        EXPECT_NE(partial, complete) << image;
    }
}

TEST(NodeImages, RadioMarksShowWhetherTheAlternativeIsChosen)
{
    EXPECT_EQ(countPixels(render(stateIcon(NodeState::Unchosen)), blue), 0);
    EXPECT_GT(countPixels(render(stateIcon(NodeState::Chosen)), blue), 20);
    // The None state has no icon at all, not a blank one.
    EXPECT_TRUE(stateIcon(NodeState::None).isNull());
}

TEST(NodeImages, AreDrawnAtTheScreensPixelRatio)
{
    // The pixmap overload with a device pixel ratio gives 16 by 16 logical pixels as 32 by 32
    // physical pixels at ratio 2.
    const auto pixmap = nodeIcon(NodeImage::KeyDots).pixmap(QSize(16, 16), 2.0);
    EXPECT_EQ(pixmap.size(), QSize(32, 32));
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
    // Drawn at the larger size, not scaled up: the outline stays one fine line.
    EXPECT_NE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
              render(nodeIcon(NodeImage::KeyDots), 16).scaled(32, 32).convertToFormat(QImage::Format_ARGB32));
}

} // namespace
} // namespace tarnwick
