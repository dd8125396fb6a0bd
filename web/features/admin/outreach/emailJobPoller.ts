// Follows one e-mail job on the service until it reports "done". A new job replaces the one followed;
// an answer about a replaced job, or after stop, is dropped. A failed read keeps the last progress and
// the polling goes on.
import type { EmailJob } from './emailProgress'

export const POLL_EVERY_MS = 2000
/** A single send's first look, then every 2 s like a blast: a job still running may yet fail. */
export const SINGLE_FIRST_READ_MS = 1500

export interface PollTarget {
  jobId: string
  firstDelayMs: number
  onStatus: (job: EmailJob) => void
  onDone: (job: EmailJob) => void
}

export function createEmailJobPoller(read: (jobId: string) => Promise<unknown>) {
  let timer: ReturnType<typeof setTimeout> | undefined
  let ticket = 0

  function stop(): void {
    ticket++
    if (timer !== undefined) clearTimeout(timer)
    timer = undefined
  }

  function follow(target: PollTarget): void {
    stop()
    const mine = ticket
    const tick = async () => {
      timer = undefined
      let answer: unknown
      try {
        answer = await read(target.jobId)
      } catch {
        answer = null
      }
      if (mine !== ticket) return
      const job = answer as (EmailJob & { success?: unknown }) | null
      if (job?.success === true) {
        target.onStatus(job)
        if (job.status === 'done') {
          stop()
          target.onDone(job)
          return
        }
      }
      timer = setTimeout(tick, POLL_EVERY_MS)
    }
    timer = setTimeout(tick, target.firstDelayMs)
  }

  return { follow, stop }
}
