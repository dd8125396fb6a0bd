// The text a failed save of the home page shows, by what went wrong, and whether it may have landed.
import '../captureTexts'
import { isAxiosError } from 'axios'
import { ApiFailure, httpStatus, serviceMessage } from '@/core/api/apiError'
import type { Translate } from './homePreview'

const TIMEOUT_CODES = new Set(['ECONNABORTED', 'ETIMEDOUT'])

/**
 * Whether a failed save may still have been stored: no answer came (a time-out, a dropped connection) or
 * the service failed without saying anything (a 5xx without its own message, as a proxy sends).
 */
export function mayHaveBeenStored(error: unknown): boolean {
  const status = httpStatus(error)
  if (status === undefined) return isAxiosError(error) && error.code !== 'ERR_CANCELED'
  return status >= 500 && serviceMessage(error) === undefined
}

export function saveFailureText(error: unknown, t: Translate): string {
  const status = httpStatus(error)
  const fromService = serviceMessage(error)
  if (status === 408) return t('timeRecord.save.timeout')
  if (status === 413) return t('timeRecord.save.tooLarge')
  if (status === 400) return fromService ?? t('timeRecord.save.invalid')
  if (status === 409) return fromService ?? t('timeRecord.overlap.message')
  if (status !== undefined) {
    if (fromService) return fromService
    if (error instanceof ApiFailure) return error.message
    return t('timeRecord.save.failedCode', { code: status, msg: (error as Error)?.message ?? '' })
  }
  if (isAxiosError(error)) {
    // No answer at all: a time-out says so; a dropped connection's English text is not shown.
    return TIMEOUT_CODES.has(error.code ?? '') ? t('timeRecord.save.noAnswer') : t('timeRecord.save.failed')
  }
  const message = error instanceof Error ? error.message : ''
  return message ? t('timeRecord.save.failedWith', { msg: message }) : t('timeRecord.save.failed')
}
