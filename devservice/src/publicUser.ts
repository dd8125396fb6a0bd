import type { User } from './state'

/** The account as the front end sees it: never the password hash. */
export function publicUser(user: User) {
  return {
    id: user.id,
    email: user.email,
    nickname: user.nickname,
    avatar: user.avatar,
    hasPassword: user.passwordHash !== null,
    emailVerified: user.emailVerified,
    timezone: user.timezone,
    tagColors: user.tagColors,
    role: user.role,
    createdAt: user.createdAt,
    settings: user.settings,
  }
}
