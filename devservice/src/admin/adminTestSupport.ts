// Test support: an admin session of a seeded console account, through the real sign-in.
import { captcha, type TestApp } from '../testApp'
import { SEEDED_ADMINS } from './adminAccounts'

export async function adminToken(t: TestApp, email: string): Promise<string> {
  const seeded = SEEDED_ADMINS.find(a => a.email === email)!
  const res = await t.call('POST', '/api/admin/login', { body: { username: seeded.email, password: seeded.password, ...(await captcha(t)) } })
  if (res.status !== 200) throw new Error(`admin sign-in failed: ${res.status}`)
  return res.body.data.token
}
