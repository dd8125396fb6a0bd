// The product binary with its embedded front end, signing in against the development service as a user
// would: this is what proves the app origin's requests pass the service's CORS and the session works.
import assert from 'node:assert/strict'
import { test } from 'node:test'

import { launch, productShell, waitFor } from './harness.mjs'
import { answered, signInDemo, startDevService } from './product_session.mjs'

test('a user signs in by e-mail code in the real app and reaches the home page', { timeout: 55000 }, async (t) => {
  const service = startDevService()
  t.after(() => service.stop())
  await service.ready()
  const app = launch(productShell)
  t.after(() => app.stop())
  await signInDemo(app)
  // Only a signed-in page of the app origin asks for the day's records with the new session.
  assert.ok(await waitFor('the home page loading records', () => answered('GET', '/api/records'), 15000))
})
