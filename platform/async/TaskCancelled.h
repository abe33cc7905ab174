#pragma once
// What a stopped task throws from the await it was suspended at, so that its frame unwinds (destructors run)
// and it ends. It is deliberately not a std::exception: a routine's own catch of std::exception must not
// swallow its stop. A task that ends by it is cancelled, not faulted, and nothing reports it.
namespace plat::async {

class TaskCancelled {};

}  // namespace plat::async
