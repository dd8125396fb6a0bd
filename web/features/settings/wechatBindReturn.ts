// The return of a WeChat sign-in binding to /settings: a success is believed only when the
// reloaded binding says so, since anyone can craft `bind_success=1`.
import './settingsTexts'
import { appI18n } from '@/core/i18n/appI18n'

const BIND_ERRORS: Readonly<Record<string, string>> = {
  already_bound: 'settingsPage.wechatReturn.alreadyBound',
  user_already_bound: 'settingsPage.wechatReturn.userAlreadyBound',
  bind_failed: 'settingsPage.wechatReturn.bindFailed',
}

export type BindReturn = { kind: 'success' } | { kind: 'error'; text: string } | null

export function readBindReturn(query: Record<string, unknown>): BindReturn {
  if (query.bind_success === '1') return { kind: 'success' }
  const error = query.bind_error
  if (error === undefined) return null
  const key = typeof error === 'string' && Object.hasOwn(BIND_ERRORS, error) ? BIND_ERRORS[error]! : 'settingsPage.wechatReturn.failed'
  const text = appI18n.global.t(key)
  return { kind: 'error', text }
}

export function bindSuccessText(isBound: boolean): { ok: boolean; text: string } {
  const { t } = appI18n.global
  return isBound ? { ok: true, text: t('settingsPage.wechatReturn.bound') } : { ok: false, text: t('settingsPage.wechatReturn.failed') }
}
