// The one write of the user's tag registry (`customTags`). It re-reads the account first, so that tags
// another window or device added in the meantime are kept.
import { authApi } from '@/core/api/services/authApi'
import { requireSuccess } from '@/core/api/apiError'
import type { User } from '@/core/session/user'
import { useAuthStore } from '@/core/stores/auth'
import { tagListSettings } from '@/features/capture/homeNewTags'

/** Each tag's missing ancestor paths, then the tag itself, in order, without what `existing` holds. */
export function registryAdditions(tags: readonly string[], existing: readonly string[]): string[] {
  const added: string[] = []
  for (const tag of tags) {
    const levels = tag.split('/').map((l) => l.trim()).filter(Boolean)
    for (let depth = 1; depth <= levels.length; depth++) {
      const path = levels.slice(0, depth).join('/')
      if (!existing.includes(path) && !added.includes(path)) added.push(path)
    }
  }
  return added
}

/** The account could not be read, so nothing was written. */
export class RegistryUnavailable extends Error {
  constructor() {
    super('标签库暂未加载成功，请稍后重试。已选标签会保留。')
    this.name = 'RegistryUnavailable'
  }
}

async function freshUser(): Promise<User> {
  try {
    const user = userOf(requireSuccess(await authApi.getProfile(), '获取用户信息失败').data)
    if (user) return user
  } catch {
    // reported below as one failure
  }
  throw new RegistryUnavailable()
}

function userOf(data: unknown): User | undefined {
  const value = (data as { user?: User } | undefined)?.user ?? (data as User | undefined)
  return value && typeof value === 'object' && typeof value.id === 'number' ? value : undefined
}

/**
 * Adds the tags and their missing ancestors to the registry; returns what was added (none: no write).
 * Throws `RegistryUnavailable` when the account cannot be read first.
 */
export async function addTagsToRegistry(tags: readonly string[]): Promise<string[]> {
  const wanted = tags.map((t) => t.trim()).filter(Boolean)
  if (wanted.length === 0) return []
  const auth = useAuthStore()
  const fresh = await freshUser()
  const customTags = fresh.settings?.customTags ?? []
  const added = registryAdditions(wanted, customTags)
  if (added.length === 0) {
    await auth.updateUserData(fresh)
    return []
  }
  await auth.updateProfile({ settings: tagListSettings(fresh.settings, [...customTags, ...added]) })
  return added
}
