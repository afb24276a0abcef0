/*
 * Answers whether a user holds a permission; the enumerated form is turned into its key text and
 * tested the same way.
 */
#include "core/models.h"

#include <algorithm>

namespace corvel {

bool UserModel::hasPermission(const std::string& key) const
{
    if (role == "super_admin")
        return true;
    return std::find(permissions.begin(), permissions.end(), key) != permissions.end();
}

bool UserModel::may(Permission permission) const
{
    return hasPermission(std::string(permissionKey(permission)));
}

}  // namespace corvel
