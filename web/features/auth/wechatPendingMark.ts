// A returned WeChat token carries no proof that this browser asked for it: a crafted link could
// sign a visitor into someone else's account. Starting leaves a mark in this window's session
// storage (no secret: a crafted link cannot set it), and a return is taken only while it is there.
import { sessionStore } from '@/core/storage/safeStorage'

const KEY = 'velquora_wechat_pending'
const MARK = '1'

export function markWechatStarted(): void {
  sessionStore.set(KEY, MARK)
}

/** Whether this window started a WeChat sign-in; the mark is used up either way. */
export function takeWechatStarted(): boolean {
  const started = sessionStore.get(KEY) === MARK
  sessionStore.remove(KEY)
  return started
}
