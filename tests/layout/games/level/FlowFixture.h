#pragma once

// A real service on a fresh database with one logged-in player, shared by the tests of
// the map, the level screen and the level end.

#include "layout/items/gLabel.h"
#include "support/PlayerFixture.h"

#include <QStringList>

namespace flow_testing {

// Stands in for the navigation: remembers the actions it was asked to perform.
struct RecordingNavigation : gui::MouseListener {
    void released(const gui::MouseEvent& e) override {
        performed << (e.source ? e.source->objectName() : QString());
    }
    QStringList performed;
};

class FlowFixture : public testing_support::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        app->setActionListener(&navigation);
    }
    void TearDown() override {
        app->setActionListener(nullptr);
        PlayerFixture::TearDown();
    }

    // A list of `count` entries, all `fill`, with the first entries replaced by `head`.
    static QString list(int count, const QString& fill, const QStringList& head = {}) {
        QStringList entries;
        for (int i = 0; i < count; ++i)
            entries << (i < head.size() ? head[i] : fill);
        return entries.join(QLatin1Char(','));
    }

    // Whether a label shows exactly the named picture (the image service shares the
    // decoded picture, so equal pictures have equal keys).
    static bool shows(const items::gLabel::Icon& shown, const items::gLabel::Icon& expected) {
        return shown && expected && shown->cacheKey() == expected->cacheKey();
    }

    RecordingNavigation navigation;
};

} // namespace flow_testing
