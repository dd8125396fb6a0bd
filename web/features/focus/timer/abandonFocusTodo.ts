// Takes back a todo made for a session abandoned at once; the service decides whether it may go.
import { notifyAssistantDataChanged } from '@/features/assistant/assistantDataRefresh'
import { signedInAccountNow } from './focusRecordSend'
import { MIN_RECORD_MS, type FocusTarget } from './focusTypes'
import { todoFocusApi, type FocusTodoAbandoned } from './todoFocusApi'

const NOT_ELIGIBLE: FocusTodoAbandoned = { deleted: false, reason: 'not-eligible' }

export async function abandonFocusTodo(
  target: FocusTarget | null | undefined,
  elapsedMs: number,
  recordedWorkMs: number,
  accountId: number | null,
  now: number = Date.now(),
): Promise<FocusTodoAbandoned> {
  const ticket = target?.homeFocusCapture
  if (typeof target?.id !== 'number' || !ticket || accountId === null || ticket.accountId !== accountId) return NOT_ELIGIBLE
  if (typeof ticket.cleanupTicket !== 'string') return NOT_ELIGIBLE
  if (!Number.isFinite(elapsedMs) || elapsedMs < 0 || elapsedMs >= MIN_RECORD_MS || recordedWorkMs !== 0) return NOT_ELIGIBLE
  const created = ticket.createdAtMs
  if (!Number.isFinite(created) || created > now || now - created >= MIN_RECORD_MS) return NOT_ELIGIBLE
  // Another window may have switched accounts: the request would go out as the other account.
  if (signedInAccountNow() !== accountId) return NOT_ELIGIBLE
  const answer = await todoFocusApi.abandon({ cleanupTicket: ticket.cleanupTicket, elapsedMs, recordedWorkMs: 0 })
  if (answer.deleted) notifyAssistantDataChanged(accountId)
  return answer
}
