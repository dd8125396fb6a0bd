// Bulk e-mail jobs of the console. Nothing is mailed: a job advances each time its status is read,
// so tests see it run, and test outcomes per address make a job stay running or a mail fail.
import { randomBytes } from 'node:crypto'

/** Mails a job sends per status read when no test outcome says otherwise. */
export const MAILS_PER_READ = 5

export interface EmailOutcome {
  /** The mail to this address fails with this text. */
  error?: string
  /** A job holding this address answers "running" for this many reads before it may finish. */
  runningReads?: number
}

export interface EmailJob {
  id: string
  recipients: string[]
  subject: string
  html: string
  /** Reads still answered "running" with nothing sent, set by test outcomes. */
  holdReads: number
  sent: number
  failed: number
  errors: { email: string; error: string }[]
  startedAt: string
  finishedAt: string | null
}

export function startEmailJob(recipients: string[], subject: string, html: string, outcomes: ReadonlyMap<string, EmailOutcome>, startedAt: string): EmailJob {
  const holdReads = Math.max(0, ...recipients.map(r => outcomes.get(r)?.runningReads ?? 0))
  return { id: randomBytes(12).toString('hex'), recipients, subject, html, holdReads, sent: 0, failed: 0, errors: [], startedAt, finishedAt: null }
}

/** One status read: after any held reads, sends the next mails; the read that sends the last ends the job. */
export function advanceEmailJob(job: EmailJob, outcomes: ReadonlyMap<string, EmailOutcome>, now: string): void {
  if (job.finishedAt !== null) return
  if (job.holdReads > 0) {
    job.holdReads--
    return
  }
  const done = job.sent + job.failed
  for (const email of job.recipients.slice(done, done + MAILS_PER_READ)) {
    const error = outcomes.get(email)?.error
    if (error) {
      job.failed++
      job.errors.push({ email, error })
    } else job.sent++
  }
  if (job.sent + job.failed >= job.recipients.length) job.finishedAt = now
}

export function emailJobStatus(job: EmailJob) {
  return {
    success: true,
    status: job.finishedAt === null ? 'running' : 'done',
    total: job.recipients.length,
    sent: job.sent,
    failed: job.failed,
    errors: job.errors,
    startedAt: job.startedAt,
    finishedAt: job.finishedAt,
  }
}
