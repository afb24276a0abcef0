/*
 * Fills byte spans from the operating system's random generator and shares one source object
 * across the process.
 */
#include "core/random_source.h"

#include <cerrno>

#ifdef _WIN32
#include <bcrypt.h>
#include <windows.h>
#else
#include <sys/random.h>
#endif

namespace corvel {

void OsRandomSource::fill(std::span<std::uint8_t> out)
{
#ifdef _WIN32
    if (BCryptGenRandom(nullptr, out.data(), static_cast<ULONG>(out.size()), BCRYPT_USE_SYSTEM_PREFERRED_RNG) != 0)
        throw RandomSourceFailure("the system random source failed");
#else
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::getrandom(out.data() + done, out.size() - done, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw RandomSourceFailure("the system random source failed");
        }
        // getrandom may deliver fewer bytes than asked: after 256 of 1000, the next round asks for
        // the remaining 744, written behind the first ones.
        done += static_cast<std::size_t>(n);
    }
#endif
}

std::shared_ptr<RandomSource> osRandomSource()
{
    static const auto source = std::make_shared<OsRandomSource>();
    return source;
}

}  // namespace corvel
