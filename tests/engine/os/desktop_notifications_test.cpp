#include "engine/os/desktop_notifications.h"

#include <gmock/gmock.h>

#include "tests/support/fake_notification_service.h"
#include "tests/support/private_session_bus.h"

namespace ostrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Shown = FakeNotificationService::Shown;

TEST(DesktopNotifications, ShowsEachInItsTimeAndWithdrawsThemAll) {
  PrivateSessionBus bus;
  FakeNotificationService service(bus.Address());
  DesktopNotifications notifications(bus.Address());

  notifications.Schedule({"スタミナ", "満タンです", 0ms});
  notifications.Schedule({"later", "", 1h});
  notifications.Schedule({"soon", "", 100ms});
  notifications.Flush();
  EXPECT_THAT(service.Open(), ElementsAre(Field(&Shown::title, "スタミナ")));
  EXPECT_EQ(service.Open().at(0).application, "Ostrel");
  // Its time comes while nothing else happens.
  ASSERT_TRUE(service.WaitUntil([](const auto& fake) { return fake.Open().size() == 2; }));

  // One that the player closed is closed once more, which the service refuses.
  service.Dismiss(1);
  notifications.CancelScheduled();
  notifications.CloseShown();
  notifications.Flush();
  EXPECT_THAT(service.Open(), IsEmpty());
  EXPECT_THAT(service.Closed(), ElementsAre(1, 2));
  EXPECT_EQ(service.AllShown().size(), 2u);

  // Nothing is left to close, and the one of an hour's time is gone.
  notifications.CloseShown();
  notifications.Flush();
  EXPECT_EQ(service.Closed().size(), 2u);
}

TEST(DesktopNotifications, EscapesTheBodyOnlyForAServiceThatReadsMarkup) {
  const struct {
    bool isBodyMarkup;
    const char* body;
  } cases[] = {{true, "&lt;b&gt;1&amp;2&lt;/b&gt;"}, {false, "<b>1&2</b>"}};
  for (const auto& [isBodyMarkup, body] : cases) {
    PrivateSessionBus bus;
    FakeNotificationService service(bus.Address(), {.isBodyMarkup = isBodyMarkup});
    DesktopNotifications notifications(bus.Address());
    notifications.Schedule({"<b>title</b>", "<b>1&2</b>", 0ms});
    // The bus refuses what is not UTF-8, and it is dropped.
    notifications.Schedule({"\xff", "", 0ms});
    notifications.Flush();
    EXPECT_THAT(service.AllShown(), ElementsAre(Field(&Shown::body, body))) << isBodyMarkup;
    EXPECT_EQ(service.AllShown().at(0).title, "<b>title</b>");
  }
}

// Without a service, or without a bus, the game goes on as if they had been shown.
TEST(DesktopNotifications, NeedsNeitherAServiceNorABus) {
  PrivateSessionBus bus;
  for (const std::optional<std::string>& address :
       {std::optional(bus.Address()), std::optional<std::string>("unix:path=/nonexistent/bus"),
        std::optional<std::string>()}) {
    DesktopNotifications notifications(address);
    notifications.Schedule({"title", "body", 0ms});
    notifications.Flush();
    notifications.CloseShown();
    notifications.Flush();
  }
  // A service that comes later is found.
  DesktopNotifications notifications(bus.Address());
  notifications.Schedule({"first", "", 0ms});
  notifications.Flush();
  FakeNotificationService service(bus.Address());
  notifications.Schedule({"second", "", 0ms});
  notifications.Flush();
  EXPECT_THAT(service.AllShown(), ElementsAre(Field(&Shown::title, "second")));
}

TEST(DesktopNotifications, GoOnlyToTheSessionOfARealDisplay) {
  EXPECT_EQ(DesktopNotifications::SessionBusAddress(), std::nullopt);
}

}  // namespace
}  // namespace ostrel
