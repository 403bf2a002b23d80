// GoogleTest's place for a platform's own settings, found before GoogleTest's own (empty) copy when the
// Windows tests are cross-built (cmake/googletest/CMakeLists.txt).
//
// The cross compiler's default runtime (win32 threads) has no std::mutex or std::condition_variable, which
// GoogleTest's Notification is made of. Everything else of GoogleTest's thread safety on Windows uses the
// Windows API itself and stays. Notification only holds back the threads of GoogleTest's own tests; the
// project's tests start none, so a flag that the waiting thread polls is enough.
#ifndef GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PORT_H_
#define GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PORT_H_

#include <atomic>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

class Notification {
public:
    Notification() = default;
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void Notify() { notified_.store(true); }
    void WaitForNotification() {
        while (!notified_.load()) {
        }
    }

private:
    std::atomic<bool> notified_{false};
};

} // namespace testing::internal

#endif // GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PORT_H_
