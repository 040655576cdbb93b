/*
 * Holds the process-wide counters, line limit and listener placement in one static object, and
 * forwards file and output questions to FileStream and Mixer. The counters and the limit are
 * atomics that can be read without a lock, while listener and distance share a mutex. The counting
 * functions do not look at the limit, so keeping to it is up to whoever opens lines.
 */
#include "net/jsoundsystem/JSoundSystem.h"

#include "net/jsoundsystem/utils/FileStream.h"
#include "net/jsoundsystem/utils/Mixer.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

namespace jsoundsystem {
namespace {

struct State {
    std::atomic<int> active{0};
    std::atomic<int> threads{0};
    std::atomic<int> limit{JSoundSystem::defaultLimit};

    std::mutex placeMutex;
    Vector3f listener;
    float distance = JSoundSystem::defaultDistance;
};

// Built on first use, which the language makes thread safe, so it does not depend on the order of
// static initialisation.
State& state() {
    static State s;
    return s;
}

} // namespace

bool JSoundSystem::isSupported(const std::string& path) {
    return utils::FileStream::isSupported(path);
}

std::unique_ptr<utils::FileStream> JSoundSystem::openStream(const std::string& path,
                                                            const std::string& name) {
    return utils::FileStream::open(path, name);
}

bool JSoundSystem::hasOutput() {
    return utils::Mixer::hasOutput();
}

Vector3f JSoundSystem::listener() {
    // A position is three floats; the lock keeps a reader from seeing x of one position with z of
    // another.
    std::lock_guard lock(state().placeMutex);
    return state().listener;
}

void JSoundSystem::setListener(const Vector3f& position) {
    std::lock_guard lock(state().placeMutex);
    state().listener = position;
}

float JSoundSystem::distance() {
    std::lock_guard lock(state().placeMutex);
    return state().distance;
}

void JSoundSystem::setDistance(float distance) {
    // Written as a negation so that NaN is rejected too. The lower bound also keeps gainAt and
    // panAt from dividing by zero.
    if (!(distance >= 1.0f))
        throw std::invalid_argument("Distance cannot be less than 1");
    std::lock_guard lock(state().placeMutex);
    state().distance = distance;
}

int JSoundSystem::limit() {
    return state().limit;
}

void JSoundSystem::setLimit(int limit) {
    if (limit < 0)
        throw std::invalid_argument("Cannot set number of channels to negative.");
    // Read once so that the test and the message agree. With 5 lines in use, a limit of 5 is
    // accepted and 4 throws.
    const int inUse = active();
    if (limit < inUse)
        throw std::invalid_argument("Cannot set channels to " + std::to_string(limit) +
                                    " because " + std::to_string(inUse) + " is already in use.");
    state().limit = limit;
}

int JSoundSystem::active() {
    return state().active;
}

int JSoundSystem::threads() {
    return state().threads;
}

void JSoundSystem::lineOpened() {
    ++state().active;
}

void JSoundSystem::lineClosed() {
    --state().active;
}

void JSoundSystem::threadStarted() {
    ++state().threads;
}

void JSoundSystem::threadEnded() {
    --state().threads;
}

} // namespace jsoundsystem
