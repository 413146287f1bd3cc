/*
 * Checks RecordStep, which decides on each timer tick whether to append the live position as a
 * track point of the current object. The fixture builds a model with one current object whose id
 * is 30, a live fix at 11.5/48.1 with altitude 545.5, and a recording switched on and restarted at
 * tick 0. The tests then vary the interval in seconds and call RecordStep with tick times in
 * milliseconds.
 */
#include "core/gps/nmea_recording.h"

#include <vector>

#include <gtest/gtest.h>

namespace korvane {
namespace {

class Recording : public ::testing::Test {
protected:
    Recording() {
        TMapObject fields;
        fields.ObjectId = 30;
        object_ = &model_.ObjectList.AppendObject(fields);
        model_.ObjectList.SetCurrentObject(object_);
        live_.LiveLon = 11.5;
        live_.LiveLat = 48.1;
        live_.LiveAlt = 545.5;
        recording_.RecordOn = true;
        recording_.Restart(0);
    }

    // Timer ticks every 3 s from 3 s to `until`: the seconds at which a point was recorded.
    std::vector<int> RecordedSeconds(int until) {
        std::vector<int> seconds;
        for (int second = 3; second <= until; second += 3) {
            // Ticks are passed in milliseconds; 40000.5 is handed through as the point's date and
            // time, as the segment test shows with another value.
            if (RecordStep(recording_, interval_, live_, false, static_cast<std::uint64_t>(second) * 1000,
                           40000.5, model_)) {
                seconds.push_back(second);
            }
        }
        return seconds;
    }

    DocumentModel model_;
    TMapObject* object_ = nullptr;
    LiveNmea live_;
    NmeaRecording recording_;
    std::int32_t interval_ = 30;
};

TEST_F(Recording, IntervalZeroRecordsEveryTick) {
    interval_ = 0;
    EXPECT_EQ(RecordedSeconds(15), (std::vector<int>{3, 6, 9, 12, 15}));
}

TEST_F(Recording, TenSecondsRecordAboutEveryTwelve) {
    interval_ = 10;
    // With 3 s ticks, 9 s after the last point is still short of 10, so each point comes on the
    // next tick, 12 s after the one before.
    EXPECT_EQ(RecordedSeconds(50), (std::vector<int>{12, 24, 36, 48}));
}

TEST_F(Recording, TheFirstFixInsideTheMapIsRecordedAtOnce) {
    interval_ = 30;
    EXPECT_FALSE(RecordStep(recording_, interval_, live_, false, 1000, 0.0, model_));
    // With the fourth argument set, the point goes through at 1 s although the 30 s interval has
    // not passed.
    EXPECT_TRUE(RecordStep(recording_, interval_, live_, true, 1000, 0.0, model_));
    // The step of the same tick that follows does not record it twice.
    EXPECT_FALSE(RecordStep(recording_, interval_, live_, false, 1000, 0.0, model_));
    EXPECT_EQ(model_.PointCount(), 1);
}

TEST_F(Recording, APointOfTheCurrentObjectOpensOneSegmentPerStart) {
    interval_ = 0;
    ASSERT_EQ(RecordedSeconds(6).size(), 2u);
    recording_.Restart(6000);
    recording_.RecordOn = false;
    EXPECT_FALSE(RecordStep(recording_, interval_, live_, true, 9000, 0.0, model_));
    recording_.RecordOn = true;
    ASSERT_TRUE(RecordStep(recording_, interval_, live_, false, 9000, 40001.25, model_));
    std::vector<std::uint16_t> tags;
    for (auto* node = model_.PointList().Head(); node != nullptr; node = node->Next()) {
        tags.push_back(node->Item().ObjectTag);
    }
    // The first point after each Restart carries 31, one more than the object's id, and the
    // following ones 30; the step made while RecordOn was false added nothing.
    EXPECT_EQ(tags, (std::vector<std::uint16_t>{31, 30, 31}));
    const TGpsPoint& last = model_.PointList().Tail()->Item();
    EXPECT_EQ(last.Kind, 'T');
    EXPECT_EQ(last.Alt, 546); // 545.5 to the even neighbour
    EXPECT_EQ(last.DateTime, 40001.25);
    EXPECT_NEAR(last.Lon, 11.5, 1e-9);
    EXPECT_NEAR(last.Lat, 48.1, 1e-9);
    EXPECT_TRUE(object_->Modified);
    EXPECT_EQ(recording_.LastRecordTick, 9000u);
}

TEST_F(Recording, NoPositionNoObjectNoRecording) {
    interval_ = 0;
    for (const auto& [lon, lat] : {std::pair{0.0, 48.1}, std::pair{11.5, 0.0}}) {
        live_.LiveLon = lon;
        live_.LiveLat = lat;
        EXPECT_FALSE(RecordStep(recording_, interval_, live_, true, 3000, 0.0, model_));
    }
    live_.LiveLat = 48.1;
    model_.ObjectList.SetCurrentObject(nullptr);
    EXPECT_FALSE(RecordStep(recording_, interval_, live_, true, 3000, 0.0, model_));
    EXPECT_EQ(model_.PointCount(), 0);
    EXPECT_FALSE(object_->Modified);
    EXPECT_TRUE(recording_.RecordSegmentStart);
}

} // namespace
} // namespace korvane
