// Announcements and the community's unread counts, one state per page shared by every bell. The
// state belongs to one identity (user id and token): a change resets it, and answers that arrive
// for an earlier identity are recognised by the generation and dropped.
import { effectScope, ref, watch, type EffectScope } from 'vue'
import { notificationsApi, type Announcement } from '@/core/api/services/notificationsApi'
import { useAuthStore } from '@/core/stores/auth'
import { localStore } from '@/core/storage/safeStorage'
import { communityActivityApi } from './communityActivityApi'
import {
  COMMUNITY_KINDS,
  cursorsKey,
  isValidCursor,
  loadCursors,
  seenKey,
  storeCursors,
  type CommunityCursors,
  type CommunityKind,
} from './communityCursors'

export type CommunityCounts = Record<CommunityKind, number>

export const NOTICE_READ_KEY_PREFIX = 'bv-notice-read:'

const zeroCounts = (): CommunityCounts => ({ discussion: 0, suggestion: 0, messages: 0 })

const notifications = ref<Announcement[]>([])
const unreadCount = ref(0)
const loading = ref(false)
const fetchError = ref(false)
const counts = ref<CommunityCounts>(zeroCounts())
const reminderUnread = ref(0)

let identityKey = ''
let userId: number | null = null
let generation = 0
let inFlight: Promise<void> | null = null
let marking = new Set<number>()
let readLocally = new Set<number>()
let cursors: CommunityCursors = {}
let lastCursor: string | null = null
let refreshTicket = 0
let identityScope: EffectScope | undefined

const signedIn = () => identityKey !== '' && userId !== null

function resetIdentity(key: string, id: number | null): void {
  identityKey = key
  userId = id
  generation += 1
  inFlight = null
  marking = new Set()
  readLocally = new Set()
  notifications.value = []
  unreadCount.value = 0
  counts.value = zeroCounts()
  loading.value = false
  fetchError.value = false
  lastCursor = null
  cursors = id === null ? {} : loadCursors(id)
}

function watchIdentity(): void {
  if (identityScope) return
  const auth = useAuthStore()
  identityScope = effectScope(true)
  identityScope.run(() => {
    watch(
      () => (auth.isAuthenticated && auth.user ? `${auth.user.id}:${auth.token}` : ''),
      (key) => {
        if (key !== identityKey) resetIdentity(key, key ? auth.user!.id : null)
      },
      { immediate: true, flush: 'sync' },
    )
  })
}

function countUnread(list: Announcement[]): number {
  return list.filter((n) => !n.isRead).length
}

function fetchNotifications(): Promise<void> {
  if (!signedIn()) return Promise.resolve()
  if (inFlight) return inFlight
  const mine = generation
  if (notifications.value.length === 0) loading.value = true
  fetchError.value = false
  const run = (async () => {
    try {
      const body = await notificationsApi.getAll()
      if (mine !== generation) return
      if (body?.success === true) {
        const list = Array.isArray(body.data?.notifications) ? body.data.notifications : []
        notifications.value = list.map((n) => (readLocally.has(n.id) ? { ...n, isRead: true } : n))
        unreadCount.value = countUnread(notifications.value)
      } else {
        fetchError.value = true
      }
    } catch {
      if (mine === generation) fetchError.value = true
    } finally {
      if (mine === generation) {
        loading.value = false
        inFlight = null
      }
    }
  })()
  inFlight = run
  return run
}

async function markNoticeRead(id: number): Promise<void> {
  if (!signedIn() || marking.has(id)) return
  const target = notifications.value.find((n) => n.id === id)
  if (!target || target.isRead) return
  const mine = generation
  const owner = userId
  marking.add(id)
  try {
    const body = await notificationsApi.markRead(id)
    if (body?.success !== true || mine !== generation) return
    readLocally.add(id)
    notifications.value = notifications.value.map((n) => (n.id === id ? { ...n, isRead: true } : n))
    unreadCount.value = Math.max(0, unreadCount.value - 1)
    // Refused by the browser: other windows catch up at their next load.
    localStore.set(`${NOTICE_READ_KEY_PREFIX}${owner}`, String(Date.now()))
  } catch {
    // stays unread
  } finally {
    if (mine === generation) marking.delete(id)
  }
}

function errorCode(error: unknown): unknown {
  return (error as { response?: { data?: { code?: unknown } } } | null)?.response?.data?.code
}

async function refreshActivity(): Promise<void> {
  if (!signedIn()) return
  const ticket = ++refreshTicket
  const mine = generation
  const sent = cursorsKey(cursors)
  const query: Record<string, string> = {}
  for (const kind of COMMUNITY_KINDS) if (cursors[kind]) query[kind] = cursors[kind]!
  try {
    const answer = await communityActivityApi.activity(query)
    if (ticket !== refreshTicket || mine !== generation || !isValidCursor(answer.cursor)) return
    if (cursorsKey(cursors) !== sent) return void refreshActivity()
    const cursor = answer.cursor
    for (const kind of COMMUNITY_KINDS) cursors[kind] ??= cursor
    storeCursors(userId!, cursors)
    lastCursor = cursor
    const messages = answer.counts?.messages
    counts.value = { discussion: 0, suggestion: 0, messages: Number.isSafeInteger(messages) && (messages as number) >= 0 ? (messages as number) : 0 }
  } catch (error) {
    if (ticket !== refreshTicket || mine !== generation || errorCode(error) !== 'INVALID_CURSOR') return
    cursors = {}
    storeCursors(userId!, cursors)
    counts.value = zeroCounts()
  }
}

function markCommunitySeen(kind: CommunityKind, cursor: string): Promise<void> {
  if (!signedIn() || !isValidCursor(cursor)) return Promise.resolve()
  const stored = cursors[kind]
  if (stored !== undefined && cursor <= stored) return Promise.resolve()
  cursors[kind] = cursor
  storeCursors(userId!, cursors)
  if (kind !== 'messages' && (lastCursor === null || cursor >= lastCursor)) {
    counts.value = { ...counts.value, [kind]: 0 }
  }
  return refreshActivity()
}

/** A storage event of another window; a null key means storage was cleared. */
function syncStorage(key: string | null): void {
  if (!signedIn()) return
  if (key === null || key === seenKey(userId!)) {
    cursors = loadCursors(userId!)
    void refreshActivity()
  }
  if (key === null || key === `${NOTICE_READ_KEY_PREFIX}${userId}`) void fetchNotifications()
}

export function useNotifications() {
  watchIdentity()
  return {
    notifications,
    unreadCount,
    loading,
    fetchError,
    counts,
    reminderUnread,
    fetchNotifications,
    markNoticeRead,
    refreshActivity,
    markCommunitySeen,
    syncStorage,
  }
}

/** Test helper: forget the store being watched and every state, as on a fresh page. */
export function resetNotificationsForTests(): void {
  identityScope?.stop()
  identityScope = undefined
  resetIdentity('', null)
  reminderUnread.value = 0
  refreshTicket = 0
}
