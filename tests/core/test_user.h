// A user made for one test and removed with it, for what a user without
// rights may and may not do. Needs root and useradd.
#pragma once

#include <string>

namespace tarnex::testing {

class TestUser {
  public:
    // `tag` tells the tests apart in the password file; the name adds this
    // process's id and a count, so that runs side by side, or one that was
    // killed and left its user behind, never share one.
    explicit TestUser(const std::string& tag);
    ~TestUser();
    TestUser(const TestUser&) = delete;
    TestUser& operator=(const TestUser&) = delete;

    bool made() const { return made_; }
    // Why there is no user, for the test's skip.
    const std::string& why_not() const { return why_not_; }
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    std::string why_not_;
    bool made_ = false;
};

}  // namespace tarnex::testing
