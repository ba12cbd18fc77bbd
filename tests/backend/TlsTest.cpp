// The service behind TLS: with a certificate and key it answers only over HTTPS.
#include "tests/backend/BackendTest.h"

#include <httplib.h>

#include <cstdlib>

namespace tf::test {
namespace {

using TlsTest = BackendTest;

TEST_F(TlsTest, WithACertificateItAnswersOverHttpsOnly) {
  auto cert = folder / "cert.pem", key = folder / "key.pem";
  // The address stands in subjectAltName because the client below checks the certificate against
  // the IP it connects to.
  const std::string make =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
      "subjectAltName=IP:127.0.0.1 -keyout '" +
      key.string() + "' -out '" + cert.string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(make.c_str()), 0);
  // Replaces the plain service from SetUp; client and port now belong to the new one.
  start({"--tls-cert", cert.string(), "--tls-key", key.string()});
  EXPECT_NE(backend->log().find("listening on https://127.0.0.1:"), std::string::npos) << backend->log();

  httplib::SSLClient secure("127.0.0.1", backend->port());
  // The certificate is self-signed, so it serves as its own authority.
  secure.set_ca_cert_path(cert.c_str());
  secure.enable_server_certificate_verification(true);
  secure.set_connection_timeout(5, 0);
  auto res = secure.Post("/v1/login/custom", R"({"customId":"GUEST_HUNTER-over-tls-000000000"})", "application/json");
  ASSERT_TRUE(res) << httplib::to_string(res.error());
  EXPECT_EQ(res->status, 200);
  EXPECT_NE(res->body.find("\"ticket\""), std::string::npos);

  Answer plain = client->post("/v1/login/custom", {{"customId", "GUEST_HUNTER-in-the-clear-000000"}});
  EXPECT_EQ(plain.status, 0);  // no HTTP answer on the TLS port
}

// The files named here were never made; the service must exit with the reason in its log instead
// of listening without TLS.
TEST_F(TlsTest, AnUnreadableCertificateStopsTheStart) {
  BackendProcess refused(folder / "refused.log", args({"--tls-cert", (folder / "none.pem").string(), "--tls-key",
                                                       (folder / "none.key").string()}));
  EXPECT_FALSE(refused.ok());
  EXPECT_NE(refused.log().find("TLS certificate or key cannot be read"), std::string::npos) << refused.log();
}

}  // namespace
}  // namespace tf::test
