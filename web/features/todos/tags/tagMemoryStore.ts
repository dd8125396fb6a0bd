// Tag-memory samples per account, kept 60 s. The key holds the session token: it is never logged.
import { validSamples, type TagMemorySample } from './tagSuggestionEngine'

export const TAG_MEMORY_TTL_MS = 60_000
export const TAG_MEMORY_TIMEOUT_MS = 8_000
const MAX_KEYS = 8

export interface TagMemoryAccount {
  userId: number | string | null | undefined
  token: string | null | undefined
}

export interface TagMemoryStoreOptions {
  apiBase: () => string
  fetch?: typeof fetch
  now?: () => number
}

interface Entry {
  at: number
  samples: Promise<TagMemorySample[]>
}

export function createTagMemoryStore(options: TagMemoryStoreOptions) {
  const now = options.now ?? Date.now
  let entries = new Map<string, Entry>()
  let generation = 0

  async function request(token: string): Promise<TagMemorySample[]> {
    const controller = new AbortController()
    const timer = setTimeout(() => controller.abort(), TAG_MEMORY_TIMEOUT_MS)
    try {
      const response = await (options.fetch ?? fetch)(`${options.apiBase()}/records/tag-memory`, {
        headers: { Authorization: `Bearer ${token}` },
        cache: 'no-store',
        signal: controller.signal,
      })
      if (!response.ok) return []
      const body = (await response.json()) as { success?: boolean; data?: { samples?: unknown } }
      if (body?.success !== true || !Array.isArray(body.data?.samples)) return []
      return validSamples(body.data.samples)
    } catch {
      return []
    } finally {
      clearTimeout(timer)
    }
  }

  /** The account's samples; none without a signed-in user and token, or when the load fails. */
  async function samplesFor(account: TagMemoryAccount): Promise<TagMemorySample[]> {
    if (account.userId == null || account.userId === '' || !account.token) return []
    const key = `${account.userId}\u0000${account.token}`
    const cached = entries.get(key)
    if (cached && now() - cached.at < TAG_MEMORY_TTL_MS) return cached.samples
    if (entries.size >= MAX_KEYS) entries = new Map()
    const mine = generation
    const samples = request(account.token).then((list) => {
      // An answer that arrives after a clear belongs to nobody.
      if (mine !== generation) return []
      if (list.length === 0) entries.delete(key)
      return list
    })
    entries.set(key, { at: now(), samples })
    return samples
  }

  function clear(): void {
    generation += 1
    entries = new Map()
  }

  return { samplesFor, clear }
}

export type TagMemoryStore = ReturnType<typeof createTagMemoryStore>
